/*
 * Checks how focus and keyboard input travel between two text boxes and a button placed on a
 * dialog inside the fixture's form. The fixture records every focus change, key press and name
 * change in one shared log, in the order they happen. Each test sends clicks, pointer moves,
 * composed or typed text and key codes, then compares that log or the controls' state with what is
 * expected. The cases cover swallowing a key by zeroing its code, key preview on the form, focus
 * lost when a container is disabled, and password masking.
 */
#include "ui_fixture.h"

#include "host/ui/owner_drawn.h"
#include "host/ui/picture_box.h"
#include "host/ui/text_box.h"

using host::ui::InputEvent;
using host::ui::PictureBox;
using host::ui::TextBox;
using ui_test::UiTest;
using Entries = std::vector<std::string>;

namespace {

// Empty type given as OwnerDrawn's settings argument, since HoverButton keeps no settings.
struct NoSettings {};

// Takes the focus when the pointer moves over it, as the see-through buttons do.
class HoverButton : public host::ui::OwnerDrawn<NoSettings> {
  public:
    HoverButton() : OwnerDrawn("ctrGraphicalLabelLite") {
        MouseMove.subscribe([this](int&, int&, int&, int&) {
            // Only a visible button takes the focus on a move; over a hidden one the focus stays
            // where it was.
            if (Visible()) SetFocus();
        });
    }
};

class FocusTest : public UiTest {
  protected:
    FocusTest() {
        // Each of the three controls gets the same three handlers, and each entry carries the
        // control's name, so one log shows which control every event came from.
        for (host::ui::Control* c : std::initializer_list<host::ui::Control*>{&name, &password, &ok}) {
            c->GotFocus.subscribe([this, c] { log.push_back("got " + c->Name()); });
            c->LostFocus.subscribe([this, c] { log.push_back("lost " + c->Name()); });
            c->KeyPress.subscribe(
                [this, c](int& code) { log.push_back(c->Name() + " key " + std::to_string(code)); });
        }
        // Only the name box reports changes, logging its whole text after each one.
        name.Change.subscribe([this] { log.push_back("change " + name.Text()); });
    }
    // Children are placed relative to the dialog, so the name box covers form x 225 to 575 and y
    // 230 to 255; the click at 250,240 lands in it, and the text input area reports exactly this
    // rectangle.
    PictureBox& dialog = place<PictureBox>(form, 200, 150, 400, 300, "dialog");
    TextBox& name = place<TextBox>(dialog, 25, 80, 350, 25, "name");
    TextBox& password = place<TextBox>(dialog, 25, 180, 350, 25, "password");
    HoverButton& ok = place<HoverButton>(dialog, 25, 250, 100, 30, "ok");
    std::vector<std::string> log;
};

TEST_F(FocusTest, ClickFocusesATextBoxWhichTakesJapaneseTextAndBackspace) {
    click(250, 240);
    // Text still being composed is not committed: the box stays empty and nothing is logged.
    send(InputEvent::composing("がっこう"));
    EXPECT_EQ(name.Text(), "");
    // By the expected log, each committed character raises its own change but no key press; only A
    // (65) and backspace (8) pass through KeyPress.
    send(InputEvent::typed("学校"));
    send(InputEvent::typed("A"));
    send(InputEvent::keyChar(8));
    // Each character arrives on its own, as typed.
    EXPECT_EQ(log, (Entries{"got name", "change 学", "change 学校", "name key 65", "change 学校A",
                            "name key 8", "change 学校"}));
    EXPECT_EQ(driver.textInputArea(), (host::gdi::Rect{225, 230, 575, 255})); // candidates shown at the box
}

TEST_F(FocusTest, AKeyPressHandlerCanSwallowACharacter) {
    name.KeyPress.subscribe([](int& code) {
        // Setting the code to 0 drops the comma, so typing a,b leaves ab.
        if (code == ',') code = 0;
    });
    name.SetFocus();
    send(InputEvent::typed("a,b"));
    EXPECT_EQ(name.Text(), "ab");
}

TEST_F(FocusTest, HoveringAButtonStealsTheFocusAndItsKeysArrive) {
    click(250, 340); // password
    // 260,410 lies inside the ok button (form x 225 to 325, y 400 to 430), so this move alone
    // takes the focus from the password box.
    send(InputEvent::move(260, 410));
    send(InputEvent::keyChar(13));
    // Arriving as 97 and 83 at the button, these keys never reach the password box, which stays
    // empty.
    send(InputEvent::typed("aS"));
    EXPECT_EQ(log,
              (Entries{"got password", "lost password", "got ok", "ok key 13", "ok key 97", "ok key 83"}));
    EXPECT_EQ(password.Text(), "");
}

TEST_F(FocusTest, WithKeyPreviewTheFormSeesEachKeyFirstAndCanKeepIt) {
    form.KeyPress.subscribe([this](int& code) {
        log.push_back("form key " + std::to_string(code));
        if (code == 27 || code == 'x') code = 0;
    });
    name.SetFocus();
    // Without key preview the form handler is not called, so escape and x go straight to the box
    // and x is added.
    send(InputEvent::keyChar(27));
    send(InputEvent::typed("x"));
    form.setKeyPreview(true);
    // With preview on, the form sees each key first; escape and x are zeroed there and never reach
    // the box, while enter and b pass on, and enter adds no text.
    send(InputEvent::keyChar(27));
    send(InputEvent::keyChar(13));
    send(InputEvent::typed("bx"));
    EXPECT_EQ(name.Text(), "xb");
    EXPECT_EQ(log,
              (Entries{"got name", "name key 27", "name key 120", "change x", "form key 27", "form key 13",
                       "name key 13", "form key 98", "name key 98", "change xb", "form key 120"}));
}

TEST_F(FocusTest, FocusMovesOnlyToControlsTakingInputAndIsLostWhenTheHolderStops) {
    name.SetFocus();
    // Disabling the container takes the focus from the child that holds it: lost name is logged
    // and the form has no active control.
    dialog.setEnabled(false);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    // A child of a disabled container cannot take the focus, so nothing is logged and the typed x
    // reaches no box.
    password.SetFocus();
    EXPECT_EQ(form.ActiveControl(), nullptr);
    send(InputEvent::typed("x"));
    EXPECT_EQ(log, (Entries{"got name", "lost name"}));
}

TEST_F(FocusTest, ChangeFollowsCodeToo) {
    name.setText("abc");
    // Setting the text the box already holds raises no change.
    name.setText("abc");
    name.setText("");
    EXPECT_EQ(log, (Entries{"change abc", "change "}));
}

} // namespace

TEST_F(FocusTest, APasswordBoxShowsOneMaskPerCharacterAndKeepsTheTextTyped) {
    password.setPasswordChar("*");
    // Two of these three characters take several bytes each, yet the masked look must match three
    // asterisks, so one mask is drawn per character and not per byte.
    password.setText("秘密1");
    name.setText("***");
    EXPECT_EQ(password.Text(), "秘密1");
    const host::gdi::Bitmap& masked = password.look()->bitmap();
    const host::gdi::Bitmap& plain = name.look()->bitmap();
    ASSERT_EQ(masked.width(), plain.width());
    ASSERT_EQ(masked.height(), plain.height());
    // Every pixel of the two looks is compared, so any difference in mask count or placement shows
    // up.
    int differing = 0;
    for (int y = 0; y < masked.height(); ++y)
        for (int x = 0; x < masked.width(); ++x)
            differing += masked.pixel(x, y) != plain.pixel(x, y);
    EXPECT_EQ(differing, 0) << "the password box looks like a box holding three masks";
}
