/*
 * Contract tests for the clsData facade. Each test builds a fresh Game from a new play session and
 * stages the school's state, either through the managers or by rewriting save records. It then
 * checks what the facade's command, money, contract, bonus, course, admission, job and camp calls
 * return and what they change. The Game helpers reach the same managers the facade uses, so any
 * state a helper stages is what the facade then reads. Sounds are counted from the test services'
 * played list to check that a paid action chimes exactly once. Most tests run a table of cases,
 * each with its own Game so no row leaks state into the next, and SCOPED_TRACE names the failing
 * row.
 */
#include "state/cls_data.h"

#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/strings.h"
#include "platform/rules/cls_method.h"
#include "platform/sound/sound_names.h"
#include "school/buildings/building_codes.h"
#include "school/permits/cls_school_permit.h"
#include "state/state_support.h"
#include "students/abilities.h"
#include "students/dissatisfaction.h"
#include "students/newcomers/cls_create_student_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using host::runtime::Join;
using host::runtime::RuntimeError;
using host::runtime::Split;
using statetest::LoadedFacade;
using Rows = host::runtime::Collection<clsGetGridData>;

// Student name shared by the course tests, so that enrol, student and the facade calls all refer
// to the same roster entry.
constexpr const char* kStudent = "試験太郎";
// Money meant to exceed every price used here, so a case using it fails, when it does, for another
// reason such as unreadable text or a full staff.
constexpr std::int32_t kAmple = 10000000;

// Collects column cell of every grid row in iteration order; the tests read column 1 as the name
// column of offers, courses and jobs.
std::vector<std::string> cells(const Rows& rows, std::int16_t cell) {
    std::vector<std::string> values;
    for (const clsGetGridData& row : rows)
        values.push_back(row.Data(cell));
    return values;
}

// A new game made by the facade: three teachers under contract, four
// teachers and four scouts on offer, no money.
struct Game : LoadedFacade {
    // Initialises the data and then starts test play, giving each Game the starting state
    // described above.
    Game() {
        data.SetDataInit();
        data.TestPlay();
    }

    // Sets an exact balance by subtracting whatever is held and then adding the target; holding
    // 300 and asking for 1500 subtracts 300, then adds 1500.
    void setMoney(std::int32_t money) {
        managers(data).system().SubMoney(data.GetMoney());
        managers(data).system().AddMoney(money);
    }
    // Counts every sound played so far; tests compare the count before and after a call to see
    // whether it chimed.
    std::size_t sounds() const { return services->played().size(); }
    // Returns empty when nothing has played, so back() is never called on an empty list.
    std::string lastSound() const { return services->played().empty() ? "" : services->played().back(); }

    // A newcomer made under the name, left on the newcomer list.
    void newcomer(const std::string& name) {
        // Only the name is set; every other creation field keeps its default.
        clsCreateStudentData student;
        student.StudentName(name);
        managers(data).students().CreateStudent(student);
    }
    // Admission looks the newcomer up by name, so both calls must use the same name; the student
    // ends on the roster, not the newcomer list.
    void enrol(const std::string& name) {
        newcomer(name);
        managers(data).students().SetNewStudent(name);
    }
    // Looks the student up through the manager's out pointer and throws InvalidCall with the name
    // when it is absent, so the returned reference is never built from a null pointer.
    clsStudent& student(const std::string& name) {
        clsStudent* found = nullptr;
        if (!managers(data).students().GetStudent(name, found))
            throw RuntimeError(host::runtime::ErrorNumber::InvalidCall, name);
        return *found;
    }

    // Field n of the school's save record, rewritten.
    template <class Change> void changeSystemField(std::size_t n, Change change) {
        // The school's save data is a slash-separated record. Field n is taken out, passed through
        // change and joined back; at() throws std::out_of_range if the record has too few fields.
        auto record = Split(managers(data).system().GetSaveData(), "/");
        record.at(n) = change(record.at(n));
        managers(data).system().SetSaveData(Join(record, "/"));
    }
    void buildDormitory() {
        // Field 12 holds the school permit; it is loaded, scaled up once for the dormitory and
        // saved back, leaving the other fields as they were.
        changeSystemField(12, [](const std::string& text) {
            clsSchoolPermit permit;
            permit.SetSaveData(text);
            permit.DormitoryScaleUp();
            return permit.GetSaveData();
        });
    }
    void buildGuidanceRoom() {
        // Field 8 holds the classroom bits as a number; the guidance room bit is set on it and the
        // result is written back as text.
        changeSystemField(8, [](const std::string& text) {
            return host::runtime::CStr(
                Method().BitOn(host::runtime::CLng(text), classroom_bit::kGuidanceRoom));
        });
    }
    // Part 1 of the student save record is replaced with a single graduate entry of
    // semicolon-separated fields. The two ability lists each hold ability::kCount colon-separated
    // values.
    void recordGraduate() {
        const std::vector<std::string> present(ability::kCount, "10"), nature(ability::kCount, "20");
        auto parts = Split(managers(data).students().GetSaveData(), "/");
        parts.at(1) =
            Join({"卒業生", "21", "2", "騎士", "2", "0", Join(present, ":"), Join(nature, ":"), "26"}, ";");
        managers(data).students().SetSaveData(Join(parts, "/"));
    }
    // Contracts the first company, in catalogue order, whose sponsor money is positive; the return
    // stops the loop there, and FAIL ends the test if no company qualifies.
    void takeSponsor() {
        for (const clsCompany& c : managers(data).companies().Companies())
            if (c.SponsorMoney() > 0) return data.SetSponsorContract(c.CompanyName());
        FAIL() << "no sponsor in the catalogue";
    }
    // Decides the first scout on offer directly through the scout manager, without going through
    // the facade's SetContract.
    void contractScout() { managers(data).scouts().ScoutDecide(scoutOffers().front()); }
    // Marks the first name on the monster list as beaten; these collections count their items from
    // 1.
    void defeatMonster() {
        managers(data).lines().MonsterWin(managers(data).lines().GetMonsterName().item(1));
    }

    // Names of the current offers, read from column 1 of each manager's grid.
    std::vector<std::string> teacherOffers() { return cells(managers(data).teachers().GetNewComer(), 1); }
    std::vector<std::string> scoutOffers() { return cells(managers(data).scouts().GetScoutData(), 1); }
    std::vector<std::string> contractedTeachers() {
        std::vector<std::string> names;
        for (const clsPassageData& entry : managers(data).teachers().GetContractTeacherName())
            names.push_back(entry.Name());
        return names;
    }
    // Teachers of the monthly offers contracted until count are.
    void contractTeachersUpTo(std::size_t count) {
        while (contractedTeachers().size() < count) {
            managers(data).teachers().SetNewComer(false);
            const auto offers = teacherOffers();
            ASSERT_FALSE(offers.empty()) << "the catalogue ran out of teachers";
            for (const std::string& name : offers)
                if (contractedTeachers().size() < count) managers(data).teachers().SetContract(name);
        }
    }
};

using Stage = void (*)(Game&);

// Each case stages one fact, sets the menu and asks whether command index is open. The "another
// menu" row shows that a menu outside the listed ones keeps its command closed even when a
// consumable is held.
TEST(FacadeCommands, EachMenuOpensItsCommandsByTheSchoolsState) {
    struct Case {
        const char* name;
        MenuKey menu;
        std::int16_t index;
        Stage stage;
        bool open;
    };
    // Stage for cases that test the new game exactly as it starts.
    const Stage nothing = [](Game&) {};
    const Case cases[] = {
        {.name = "buildings 0", .menu = "建物データ", .index = 0, .stage = nothing, .open = true},
        {.name = "buildings 1", .menu = "建物データ", .index = 1, .stage = nothing, .open = true},
        {.name = "buildings 2, no dormitory",
         .menu = "建物データ",
         .index = 2,
         .stage = nothing,
         .open = false},
        {.name = "buildings 2, dormitory",
         .menu = "建物データ",
         .index = 2,
         .stage = [](Game& g) { g.buildDormitory(); },
         .open = true},
        {.name = "buildings 3", .menu = "建物データ", .index = 3, .stage = nothing, .open = true},
        {.name = "buildings 7", .menu = "建物データ", .index = 7, .stage = nothing, .open = true},
        {.name = "teachers list 0", .menu = "教師を見る", .index = 0, .stage = nothing, .open = false},
        {.name = "teachers list 1", .menu = "教師を見る", .index = 1, .stage = nothing, .open = false},
        {.name = "teachers list 2", .menu = "教師を見る", .index = 2, .stage = nothing, .open = false},
        {.name = "school 0, no item", .menu = "学園データ", .index = 0, .stage = nothing, .open = false},
        {.name = "school 0, an item",
         .menu = "学園データ",
         .index = 0,
         .stage = [](Game& g) { managers(g.data).items().ItemAdd("木材", 1); },
         .open = true},
        {.name = "school 1, no sponsor", .menu = "学園データ", .index = 1, .stage = nothing, .open = false},
        {.name = "school 1, a sponsor",
         .menu = "学園データ",
         .index = 1,
         .stage = [](Game& g) { g.takeSponsor(); },
         .open = true},
        {.name = "school 2, no scout", .menu = "学園データ", .index = 2, .stage = nothing, .open = false},
        {.name = "school 2, a scout",
         .menu = "学園データ",
         .index = 2,
         .stage = [](Game& g) { g.contractScout(); },
         .open = true},
        {.name = "school 3, no monster", .menu = "学園データ", .index = 3, .stage = nothing, .open = false},
        {.name = "school 3, a monster",
         .menu = "学園データ",
         .index = 3,
         .stage = [](Game& g) { g.defeatMonster(); },
         .open = true},
        {.name = "school 4, no graduate", .menu = "学園データ", .index = 4, .stage = nothing, .open = false},
        {.name = "school 4, a graduate",
         .menu = "学園データ",
         .index = 4,
         .stage = [](Game& g) { g.recordGraduate(); },
         .open = true},
        {.name = "school 5",
         .menu = "学園データ",
         .index = 5,
         .stage = [](Game& g) { managers(g.data).items().ItemAdd("木材", 1); },
         .open = false},
        {.name = "contract 0, scouts offered", .menu = "契約", .index = 0, .stage = nothing, .open = true},
        {.name = "contract 0, none offered",
         .menu = "契約",
         .index = 0,
         .stage = [](Game& g) { managers(g.data).scouts().Clear(); },
         .open = false},
        {.name = "contract 1, teachers offered", .menu = "契約", .index = 1, .stage = nothing, .open = true},
        {.name = "contract 1, none offered",
         .menu = "契約",
         .index = 1,
         .stage = [](Game& g) { managers(g.data).teachers().NewComerClear(); },
         .open = false},
        {.name = "contract 2", .menu = "契約", .index = 2, .stage = nothing, .open = false},
        {.name = "students 0, no consumable",
         .menu = "生徒を見る",
         .index = 0,
         .stage = [](Game& g) { managers(g.data).items().ItemAdd("木材", 1); },
         .open = false},
        {.name = "students 0, a consumable",
         .menu = "生徒を見る",
         .index = 0,
         .stage = [](Game& g) { managers(g.data).items().ItemAdd("薬草", 1); },
         .open = true},
        {.name = "students 2", .menu = "生徒を見る", .index = 2, .stage = nothing, .open = false},
        {.name = "another menu",
         .menu = "株屋",
         .index = 0,
         .stage = [](Game& g) { managers(g.data).items().ItemAdd("薬草", 1); },
         .open = false},
    };
    // A fresh Game per case keeps one row's staging from opening another row's command; the empty
    // name works because no case here depends on a selected student.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        c.stage(game);
        game.data.SetMenu(c.menu);
        EXPECT_EQ(game.data.CheckCommand(c.index, ""), c.open);
    }
}

// Dates are colon-separated with the month in the middle field, as the case names show. January
// through March open guidance once the room is built; April, a missing room or guidance already
// given closes it.
TEST(FacadeCommands, CourseGuidanceIsOpenInTheLastMonthsOnceTheRoomIsBuilt) {
    struct Case {
        const char* name;
        const char* date;
        bool room;
        bool guided;
        bool open;
    };
    const Case cases[] = {
        {.name = "February, room", .date = "25:2:10", .room = true, .guided = false, .open = true},
        {.name = "January, room", .date = "26:1:3", .room = true, .guided = false, .open = true},
        {.name = "March, room", .date = "25:3:27", .room = true, .guided = false, .open = true},
        {.name = "April, room", .date = "25:4:1", .room = true, .guided = false, .open = false},
        {.name = "February, no room", .date = "25:2:10", .room = false, .guided = false, .open = false},
        {.name = "February, room, guided", .date = "25:2:10", .room = true, .guided = true, .open = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        clsData& data = game.data;
        game.enrol(kStudent);
        if (c.room) game.buildGuidanceRoom();
        // The "guided" case marks the student with SetCourseChange(0), which the expectation shows
        // closes guidance.
        if (c.guided) game.student(kStudent).SetCourseChange(0);
        data.SetDate(c.date);
        data.SetMenu("生徒を見る");

        // CheckCourse and command 1 of the student menu must agree in every case.
        EXPECT_EQ(data.CheckCourse(kStudent), c.open);
        EXPECT_EQ(data.CheckCommand(1, kStudent), c.open);
    }
}

// Outside the guidance months the unknown student is not looked up, so both calls simply return
// false. In February the command asks the student manager, which throws for a name not on the
// roster, while an empty name returns false without throwing.
TEST(FacadeCommands, TheStudentManagerIsAskedOnlyInTheGuidanceMonths) {
    Game game;
    clsData& data = game.data;
    game.buildGuidanceRoom();
    data.SetMenu("生徒を見る");
    data.SetDate("25:4:1");
    EXPECT_FALSE(data.CheckCommand(1, "名簿にない生徒"));
    EXPECT_FALSE(data.CheckCourse("名簿にない生徒"));

    data.SetDate("25:2:10");
    EXPECT_THROW(data.CheckCommand(1, "名簿にない生徒"), RuntimeError);
    EXPECT_FALSE(data.CheckCommand(1, "")) << "no student selected";
}

// IsEnoughMoney parses the text as a number and compares it with the balance, whatever the menu.
// Text that is empty, uses a separator or full-width digits, is a name, or does not fit in 32 bits
// counts as not enough, even with ample money.
TEST(FacadeMoney, ANumberIsComparedWithTheMoneyOnAnyMenu) {
    struct Case {
        const char* name;
        MenuKey menu;
        std::string text;
        std::int32_t money;
        bool enough;
    };
    // Worked examples: "1500.5" rounds to even, giving 1500, which 1500 covers. "2147483647.5"
    // rounds up to 2147483648, which no longer fits, so the answer is false. Any negative amount,
    // even a debt too large for 32 bits, is covered by a balance of 0.
    const Case cases[] = {
        {.name = "exact", .menu = menu_key::kItemShop, .text = "1500", .money = 1500, .enough = true},
        {.name = "one short", .menu = menu_key::kItemShop, .text = "1500", .money = 1499, .enough = false},
        {.name = "stock shop, exact", .menu = "株屋", .text = "1500", .money = 1500, .enough = true},
        {.name = "stock shop, short", .menu = "株屋", .text = "1500", .money = 1499, .enough = false},
        {.name = "signed, spaced", .menu = {}, .text = " +1500 ", .money = 1500, .enough = true},
        {.name = "fraction rounds to even", .menu = {}, .text = "1500.5", .money = 1500, .enough = true},
        {.name = "negative", .menu = {}, .text = "-3", .money = 0, .enough = true},
        {.name = "empty", .menu = menu_key::kItemShop, .text = "", .money = kAmple, .enough = false},
        {.name = "separator", .menu = menu_key::kItemShop, .text = "1,500", .money = kAmple, .enough = false},
        {.name = "full-width digits",
         .menu = menu_key::kItemShop,
         .text = "１５００",
         .money = kAmple,
         .enough = false},
        {.name = "a name", .menu = menu_key::kItemShop, .text = "薬草", .money = kAmple, .enough = false},
        {.name = "beyond 32 bits", .menu = {}, .text = "2147483648", .money = kAmple, .enough = false},
        {.name = "rounds beyond 32 bits",
         .menu = {},
         .text = "2147483647.5",
         .money = kAmple,
         .enough = false},
        {.name = "beyond a double",
         .menu = {},
         .text = std::string(400, '9'),
         .money = kAmple,
         .enough = false},
        {.name = "a debt beyond 32 bits", .menu = {}, .text = "-99999999999", .money = 0, .enough = true},
    };
    // The stock shop rows pass plain numbers, which are compared with the money just as on the
    // other menus.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        game.setMoney(c.money);
        game.data.SetMenu(c.menu);
        EXPECT_EQ(game.data.IsEnoughMoney(c.text), c.enough);
    }
}

// On the stock shop menu a company name is checked against its share price and the current
// holding. With fewer than 100 shares held, one more may be bought at exactly the price; at 100
// held, no amount of money is enough.
TEST(FacadeMoney, TheStockShopAllowsOneMoreShareUpToAHundred) {
    struct Case {
        const char* name;
        std::int16_t held;
        std::int32_t moneyOverPrice;
        bool enough;
    };
    const Case cases[] = {
        {.name = "none held, the price", .held = 0, .moneyOverPrice = 0, .enough = true},
        {.name = "99 held, the price", .held = 99, .moneyOverPrice = 0, .enough = true},
        {.name = "99 held, one short", .held = 99, .moneyOverPrice = -1, .enough = false},
        {.name = "100 held, ample money", .held = 100, .moneyOverPrice = kAmple, .enough = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        clsData& data = game.data;
        // The first company in the company data.
        const std::string company = data.GetCompanyData().keyAt(1);
        game.setMoney(kAmple);
        if (c.held > 0) {
            ASSERT_TRUE(data.ChangeHoldStock("購入", company, c.held));
        }
        // The price is read only after the holding is bought, and the money is then reset to price
        // plus offset, so the cost of the purchase does not affect the case.
        const std::int32_t price = host::runtime::CLng(data.GetStockPrice(company));
        game.setMoney(price + c.moneyOverPrice);
        data.SetMenu("株屋");

        EXPECT_EQ(data.IsEnoughMoney(company), c.enough);
    }
}

// For a company not in the catalogue, the stock-shop lookup throws instead of returning false.
TEST(FacadeMoney, AnUnknownCompanyInTheStockShopIsTheManagersError) {
    Game game;
    game.data.SetMenu("株屋");
    EXPECT_THROW(game.data.IsEnoughMoney("無い会社"), RuntimeError);
}

// The facade's GetContractMoney forwards to the teacher or scout manager according to the
// sub-menu. CheckContractMoney then needs money of at least the price and, for teachers, fewer
// than ten under contract. With 9 contracted another teacher is allowed at the price; with 10 none
// is, even with ample money. The scout row with ten teachers shows the limit applies to teachers
// only.
TEST(FacadeContracts, TheOfferMayBeTakenWithTheMoneyAndRoomForATeacher) {
    struct Case {
        const char* name;
        MenuKey subMenu;
        std::size_t teachers;
        std::int32_t moneyOverPrice;
        bool possible;
    };
    const Case cases[] = {
        {.name = "teacher, the price",
         .subMenu = "教師",
         .teachers = 3,
         .moneyOverPrice = 0,
         .possible = true},
        {.name = "teacher, one short",
         .subMenu = "教師",
         .teachers = 3,
         .moneyOverPrice = -1,
         .possible = false},
        {.name = "ninth teacher", .subMenu = "教師", .teachers = 9, .moneyOverPrice = 0, .possible = true},
        {.name = "eleventh teacher",
         .subMenu = "教師",
         .teachers = 10,
         .moneyOverPrice = kAmple,
         .possible = false},
        {.name = "scout, the price",
         .subMenu = "スカウト",
         .teachers = 10,
         .moneyOverPrice = 0,
         .possible = true},
        {.name = "scout, one short",
         .subMenu = "スカウト",
         .teachers = 3,
         .moneyOverPrice = -1,
         .possible = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        clsData& data = game.data;
        game.contractTeachersUpTo(c.teachers);
        // Contracting may use up the month's offers, so a new month is drawn when none are left
        // and front() has an offer to read.
        if (managers(data).teachers().GetNewComer().empty()) managers(data).teachers().SetNewComer(false);
        data.SetSubMenu(c.subMenu);
        const bool teacher = std::string(c.subMenu.name()) == "教師";
        const std::string offer = teacher ? game.teacherOffers().front() : game.scoutOffers().front();
        const std::int32_t price = data.GetContractMoney(offer);
        EXPECT_EQ(price, teacher ? managers(data).teachers().GetContractMoney(offer)
                                 : managers(data).scouts().GetContractMoney(offer));
        // A positive price makes price - 1 a real shortfall in the one-short rows.
        ASSERT_GT(price, 0);
        game.setMoney(price + c.moneyOverPrice);

        EXPECT_EQ(data.CheckContractMoney(offer), c.possible);
    }
}

// With ten teachers the limit alone would refuse, yet the unknown name still reaches the price
// lookup and throws.
TEST(FacadeContracts, TheTeacherLimitDoesNotSpareThePriceLookup) {
    Game game;
    game.contractTeachersUpTo(10);
    game.data.SetSubMenu("教師");
    EXPECT_THROW(game.data.CheckContractMoney("無い教師"), RuntimeError);
}

// A teacher contract deducts the price, removes the offer, adds a fourth teacher to the three at
// the start, and plays one coin sound.
TEST(FacadeContracts, ATeacherContractPaysTakesTheOfferAndChimes) {
    Game game;
    clsData& data = game.data;
    game.setMoney(kAmple);
    data.SetSubMenu("教師");
    const std::string offer = game.teacherOffers().front();
    const std::int32_t price = data.GetContractMoney(offer);
    const std::size_t sounds = game.sounds();
    // Before the contract, the offered teacher is not counted as under contract.
    EXPECT_FALSE(data.CheckContractTeacher(offer));

    EXPECT_TRUE(data.SetContract(offer));

    EXPECT_EQ(data.GetMoney(), kAmple - price);
    const auto offers = game.teacherOffers();
    EXPECT_EQ(std::count(offers.begin(), offers.end(), offer), 0);
    EXPECT_EQ(game.contractedTeachers().size(), 4U);
    EXPECT_TRUE(data.CheckContractTeacher(offer));
    ASSERT_EQ(game.sounds(), sounds + 1);
    EXPECT_EQ(game.lastSound(), sound_name::kCoin);
}

// Two contracts in a row: each charges its own price, makes that scout the running one and removes
// it from the offers. The second contract replaces the first rather than adding a second scout.
TEST(FacadeContracts, AScoutContractPaysAndReplacesTheRunningOne) {
    Game game;
    clsData& data = game.data;
    game.setMoney(kAmple);
    data.SetSubMenu("スカウト");
    const auto offers = game.scoutOffers();
    ASSERT_GE(offers.size(), 2U);
    const std::size_t sounds = game.sounds();

    for (std::size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(offers[n]);
        const std::int32_t money = data.GetMoney();
        const std::int32_t price = data.GetContractMoney(offers[n]);
        EXPECT_TRUE(data.SetContract(offers[n]));

        EXPECT_EQ(data.GetMoney(), money - price);
        EXPECT_TRUE(managers(data).scouts().CheckScout());
        EXPECT_EQ(managers(data).scouts().GetScout().Name(), offers[n]);
        const auto left = game.scoutOffers();
        EXPECT_EQ(std::count(left.begin(), left.end(), offers[n]), 0);
        // One chime per contract so far: 1 more after the first contract, 2 after the second.
        ASSERT_EQ(game.sounds(), sounds + n + 1);
        EXPECT_EQ(game.lastSound(), sound_name::kCoin);
    }
}

// With an empty sub-menu or the items sub-menu, the price reads 0 and the check is false.
// SetContract returns a refusal carrying a reason instead of throwing, and leaves the money, both
// save records and the sound count untouched.
TEST(FacadeContracts, OtherSubMenusCostNothingAndChangeNothing) {
    Game game;
    clsData& data = game.data;
    game.setMoney(kAmple);
    const std::string offer = game.teacherOffers().front();
    const std::string teachers = managers(data).teachers().GetSaveData();
    const std::string scouts = managers(data).scouts().GetSaveData();
    const std::size_t sounds = game.sounds();
    for (const MenuKey subMenu : {MenuKey{}, menu_key::kItems}) {
        SCOPED_TRACE(subMenu.name());
        data.SetSubMenu(subMenu);
        EXPECT_EQ(data.GetContractMoney(offer), 0);
        EXPECT_FALSE(data.CheckContractMoney(offer));
        EXPECT_EQ(data.SetContract(offer).reason(), "ここでは契約できません");
        EXPECT_EQ(data.GetMoney(), kAmple);
        EXPECT_EQ(managers(data).teachers().GetSaveData(), teachers);
        EXPECT_EQ(managers(data).scouts().GetSaveData(), scouts);
        EXPECT_EQ(game.sounds(), sounds);
    }
}

// Each refusal throws RuntimeError before it has any effect; the money, both managers' save data
// and the sound count are compared with snapshots.
TEST(FacadeContracts, ARefusedContractKeepsTheMoneyAndMakesNoSound) {
    struct Case {
        const char* name;
        MenuKey subMenu;
        std::string (*offer)(Game&);
    };
    const Case cases[] = {
        {.name = "unknown teacher",
         .subMenu = "教師",
         .offer = [](Game&) { return std::string("無い教師"); }},
        {.name = "teacher already contracted",
         .subMenu = "教師",
         .offer = [](Game& g) { return g.contractedTeachers().front(); }},
        {.name = "unknown scout",
         .subMenu = "スカウト",
         .offer = [](Game&) { return std::string("無いスカウト"); }},
        {.name = "scout not on offer",
         .subMenu = "スカウト",
         .offer =
             [](Game& g) {
                 // The scout is read before it is contracted, so the returned name is no longer on
                 // offer.
                 const std::string scout = g.scoutOffers().front();
                 g.contractScout();
                 return scout;
             }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        clsData& data = game.data;
        game.setMoney(kAmple);
        data.SetSubMenu(c.subMenu);
        const std::string offer = c.offer(game);
        // Snapshots are taken after c.offer runs, because the scout-not-on-offer case changes the
        // scout record while choosing its name.
        const std::string teachers = managers(data).teachers().GetSaveData();
        const std::string scouts = managers(data).scouts().GetSaveData();
        const std::size_t sounds = game.sounds();

        EXPECT_THROW(static_cast<void>(data.SetContract(offer)), RuntimeError);

        EXPECT_EQ(data.GetMoney(), kAmple);
        EXPECT_EQ(managers(data).teachers().GetSaveData(), teachers);
        EXPECT_EQ(managers(data).scouts().GetSaveData(), scouts);
        EXPECT_EQ(game.sounds(), sounds);
    }
}

// Cancelling removes one of the three starting teachers, leaving two, and the money stays at 0, so
// nothing is refunded. An empty name is never under contract.
TEST(FacadeContracts, CancellingATeacherEndsTheContractWithoutARefund) {
    Game game;
    clsData& data = game.data;
    const std::string teacher = game.contractedTeachers().front();
    ASSERT_TRUE(data.CheckTeacherCanceled());
    ASSERT_TRUE(data.CheckContractTeacher(teacher));

    data.SetTeacherCanceled(teacher);

    EXPECT_FALSE(data.CheckContractTeacher(teacher));
    EXPECT_EQ(game.contractedTeachers().size(), 2U);
    EXPECT_EQ(data.GetMoney(), 0);
    EXPECT_FALSE(data.CheckContractTeacher(""));
}

// Every contracted teacher's dissatisfaction is first raised to 100, then one of the five bonus
// rows is paid for the first teacher. The answer is that teacher's new stage: row 1 expects
// dissatisfaction::stage(95), row 4 stage(50), and row 5 stage 0.
TEST(FacadeBonus, ABonusIsPaidAndLowersTheTeachersStage) {
    struct Case {
        std::int32_t row;
        std::int16_t stage;
    };
    const Case cases[] = {
        {.row = 1, .stage = dissatisfaction::stage(95)},
        {.row = 4, .stage = dissatisfaction::stage(50)},
        {.row = 5, .stage = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Game game;
        clsData& data = game.data;
        // Every teacher under contract at the top of dissatisfaction.
        std::vector<std::string> contracts;
        // Part 1 of the teacher record holds one contract per CRLF line; field 3 of each
        // colon-separated line is set to 100, and only this part is written back, after an empty
        // part 0.
        for (const std::string& entry :
             Split(Split(managers(data).teachers().GetSaveData(), "/").at(1), "\r\n")) {
            auto fields = Split(entry, ":");
            fields.at(3) = "100";
            contracts.push_back(Join(fields, ":"));
        }
        managers(data).teachers().SetSaveData("/" + Join(contracts, "\r\n"));
        game.setMoney(kAmple);
        // Five bonus rows, counted from 1: column 1 is the cost and column 2 is the key passed to
        // SetBonus.
        ASSERT_EQ(data.GetBonusData().count(), 5);
        const clsGetGridData& bonus = data.GetBonusData().item(c.row);
        const std::int32_t cost = host::runtime::CLng(bonus.Data(1));
        const std::string teacher = game.contractedTeachers().front();
        const std::size_t sounds = game.sounds();

        EXPECT_EQ(data.SetBonus(teacher, bonus.Data(2)).answer(), c.stage);

        EXPECT_EQ(data.GetMoney(), kAmple - cost);
        ASSERT_EQ(game.sounds(), sounds + 1);
        EXPECT_EQ(game.lastSound(), sound_name::kCoin);
        // A second teacher, queried with an empty key, still reports stage 4, so the paid bonus
        // changed only the first teacher.
        EXPECT_EQ(managers(data).teachers().SetTeacherBonus(game.contractedTeachers().at(1), ""), 4)
            << "the others stay";
    }
}

// A teacher who is only on offer is not under contract, so SetBonus throws and neither the money
// nor the teacher record changes.
TEST(FacadeBonus, ABonusForATeacherNotUnderContractKeepsTheMoney) {
    Game game;
    clsData& data = game.data;
    game.setMoney(kAmple);
    const std::string teachers = managers(data).teachers().GetSaveData();

    EXPECT_THROW(static_cast<void>(data.SetBonus(game.teacherOffers().front(), "大")), RuntimeError);

    EXPECT_EQ(data.GetMoney(), kAmple);
    EXPECT_EQ(managers(data).teachers().GetSaveData(), teachers);
}

// Guidance lists 14 courses, each with 0 in column 0 and a non-empty name in column 1. The
// scripted draw decides persuasion: 0.0 succeeds and 0.999 fails. Either way, guidance cannot be
// given a second time.
TEST(FacadeCourses, GuidanceOffersFourteenCoursesAndDecidesTheStudentsCourse) {
    struct Case {
        const char* name;
        float draw;
        bool success;
    };
    const Case cases[] = {
        {.name = "persuaded", .draw = 0.0F, .success = true},
        {.name = "refused", .draw = 0.999F, .success = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        clsData& data = game.data;
        game.enrol(kStudent);
        game.buildGuidanceRoom();
        data.SetDate("25:2:10");
        const Rows& courses = data.GetCourse();
        ASSERT_EQ(courses.count(), 14);
        for (const clsGetGridData& row : courses) {
            EXPECT_EQ(row.Data(0), "0");
            EXPECT_FALSE(row.Data(1).empty());
        }
        // A course other than the student's origin, which is always taken.
        const std::string origin = game.student(kStudent).ComingFrom();
        std::string course;
        // Keeps the last listed name that is neither the origin nor the current course, so the
        // change would be visible if it happened.
        for (const std::string& name : cells(courses, 1))
            if (name != origin && name != data.GetStudentCourse(kStudent)) course = name;
        const std::string before = data.GetStudentCourse(kStudent);
        ASSERT_TRUE(data.CheckCourse(kStudent));
        // Queues the random value the course change will read, which fixes the outcome for this
        // case.
        game.services->scriptDraws({c.draw});

        data.SetCourse(kStudent, course);

        EXPECT_EQ(data.GetStudentCourse(kStudent), c.success ? course : before);
        EXPECT_FALSE(data.CheckCourse(kStudent)) << "guidance is given once";
    }
}

// An empty name yields an empty course without a lookup, while an unknown name throws from both
// the getter and SetCourse.
TEST(FacadeCourses, AStudentNotOnTheRosterIsTheManagersError) {
    Game game;
    EXPECT_EQ(game.data.GetStudentCourse(""), "");
    EXPECT_THROW(game.data.GetStudentCourse("名簿にない生徒"), RuntimeError);
    EXPECT_THROW(game.data.SetCourse("名簿にない生徒", "農民"), RuntimeError);
}

// Admission moves the named newcomer onto the roster and leaves the other newcomer listed;
// admitting the same name again throws.
TEST(FacadeAdmission, ANewcomerJoinsTheRoster) {
    Game game;
    clsData& data = game.data;
    game.newcomer("新入生一");
    game.newcomer("新入生二");
    ASSERT_EQ(managers(data).students().GetMemberNum(), 0);

    data.SetNewStudent("新入生一");

    EXPECT_EQ(managers(data).students().GetMemberNum(), 1);
    EXPECT_EQ(cells(managers(data).students().GetNewComer(), 1), std::vector<std::string>{"新入生二"});
    EXPECT_EQ(game.student("新入生一").Name(), "新入生一");
    EXPECT_THROW(data.SetNewStudent("新入生一"), RuntimeError) << "no longer a newcomer";
}

// GetEnoughMember is true once newMembers plus the roster reaches five: 3+1=4 fails, 3+2=5 passes,
// 4+0 fails and 0+5 passes.
TEST(FacadeAdmission, TheSchoolNeedsFiveStudentsWithTheNewcomers) {
    struct Case {
        std::int16_t newMembers;
        int onRoster;
        bool enough;
    };
    const Case cases[] = {
        {.newMembers = 3, .onRoster = 1, .enough = false}, {.newMembers = 3, .onRoster = 2, .enough = true},
        {.newMembers = 5, .onRoster = 0, .enough = true},  {.newMembers = 0, .onRoster = 0, .enough = false},
        {.newMembers = 0, .onRoster = 5, .enough = true},  {.newMembers = 4, .onRoster = 0, .enough = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.newMembers) + " + " + std::to_string(c.onRoster));
        Game game;
        for (int n = 0; n < c.onRoster; ++n)
            game.enrol("生徒" + std::to_string(n));
        EXPECT_EQ(game.data.GetEnoughMember(c.newMembers), c.enough);
    }
}

// CheckArbeit is ready when a job is chosen or when no student is fit. A student with injury 0
// counts as fit, so {3, 0} with no job is not ready, while {3, 1} is.
TEST(FacadeJobs, AJobIsNeededOnlyWhileAStudentCouldWorkIt) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> injuries;
        bool job;
        bool ready;
    };
    const Case cases[] = {
        {.name = "no student, no job", .injuries = {}, .job = false, .ready = true},
        {.name = "every student injured, no job", .injuries = {3, 1}, .job = false, .ready = true},
        {.name = "one fit student, no job", .injuries = {3, 0}, .job = false, .ready = false},
        {.name = "one fit student, a job", .injuries = {3, 0}, .job = true, .ready = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        clsData& data = game.data;
        for (std::size_t n = 0; n < c.injuries.size(); ++n) {
            const std::string name = "生徒" + std::to_string(n);
            game.enrol(name);
            game.student(name).Injury(c.injuries[n]);
        }
        if (c.job) {
            // Chooses the first job, read from column 1 of the current month's list.
            ASSERT_TRUE(data.SetArbeit(
                managers(data).arbeits().GetArbeitData(managers(data).system().GetMonth()).item(1).Data(1)));
        }
        EXPECT_EQ(data.CheckArbeit(), c.ready);
    }
}

// A second SetArbeit replaces the first choice, and choosing a job costs nothing.
TEST(FacadeJobs, SetArbeitChoosesTheJob) {
    Game game;
    clsData& data = game.data;
    const auto jobs = cells(managers(data).arbeits().GetArbeitData(managers(data).system().GetMonth()), 1);
    ASSERT_GE(jobs.size(), 2U);
    ASSERT_TRUE(data.SetArbeit(jobs[0]));
    ASSERT_TRUE(data.SetArbeit(jobs[1]));
    EXPECT_EQ(managers(data).arbeits().GetContractArbeit(), jobs[1]);
    EXPECT_EQ(data.GetMoney(), 0);
}

TEST(FacadeCamps, ACampIsBookedAfterPayingTheFeeTheListShows) {
    Game game;
    clsData& data = game.data;
    game.setMoney(kAmple);
    // Destinations come from the country manager for the school's rank; row 1 gives the name in
    // column 1 and the fee in column 2.
    const Rows destinations = managers(data).countries().GetCountry(data.GetRankAsNumber(), 0);
    ASSERT_FALSE(destinations.empty());
    const std::string destination = destinations.item(1).Data(1);
    const std::int32_t fee = host::runtime::CLng(destinations.item(1).Data(2));
    const std::size_t sounds = game.sounds();
    ASSERT_FALSE(data.CheckCamp());

    // Booking charges the listed fee, marks the camp as booked, records its name and plays one
    // coin sound.
    EXPECT_TRUE(data.SetCamp(destination));

    EXPECT_EQ(data.GetMoney(), kAmple - fee);
    EXPECT_TRUE(data.CheckCamp());
    EXPECT_EQ(managers(data).countries().GetCampName(), destination);
    ASSERT_EQ(game.sounds(), sounds + 1);
    EXPECT_EQ(game.lastSound(), sound_name::kCoin);
}

} // namespace
