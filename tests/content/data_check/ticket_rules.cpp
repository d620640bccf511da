// Rules for the ticket prizes (section 28), played out on the item manager.
#include "content/data_check/data_check.h"
#include "content/data_check/played_items.h"

#include "economy/item_codes.h"
#include "host/text/width.h"
#include "platform/rules/mdl_zrd_func.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The ticket items of the catalogue.
std::set<std::string> ticketItems(const MasterData& data) {
    // Only item rows with exactly eight fields whose second field reads as the ticket type count.
    // A field that does not read as a number gives an empty optional, which never equals the type.
    std::set<std::string> names;
    for (const auto& row : data.rows(GameDataSection::Items))
        if (row.size() == 8 && numberOf(row[1]) == item_type::kTicket)
            names.insert(host::text::toWide(row[0]));
    return names;
}

} // namespace

QUORVEL_DATA_RULE("every ticket, ホワイトチケット among them, has the prizes 1 to 50 once each, and only "
                  "tickets have prizes",
                  [](const MasterData& data, Findings& findings) {
                      const std::set<std::string> tickets = ticketItems(data);
                      // A multiset keeps duplicates, so a prize number listed twice for one ticket
                      // is counted twice.
                      std::map<std::string, std::multiset<long>> numbers;
                      for (const auto& row : data.rows(GameDataSection::TicketPrizes)) {
                          const std::string name = host::text::toWide(row[0]);
                          // A prize row with the wrong field count is reported and left out of the
                          // counts.
                          if (row.size() != 3) {
                              findings.add("prize of " + name + ": " + std::to_string(row.size()) +
                                           " fields");
                              continue;
                          }
                          // A number that does not read counts as 0. It lies outside
                          // 1..kPrizeRows, so it shows up only in the size check below.
                          numbers[name].insert(numberOf(row[1]).value_or(0));
                          // Prizes of a non-ticket are reported here. They are also recorded, but
                          // only tickets are checked below.
                          if (!tickets.count(name)) findings.add("prize of " + name + ", which is no ticket");
                      }
                      if (!tickets.count("ホワイトチケット")) findings.add("no ticket ホワイトチケット");
                      for (const std::string& ticket : tickets) {
                          // operator[] gives an empty set to a ticket with no prize rows. Each of
                          // its numbers is then reported as drawn 0 times.
                          const auto& drawn = numbers[ticket];
                          for (long n = 1; n <= ticket_rule::kPrizeRows; ++n)
                              if (drawn.count(n) != 1)
                                  findings.add(ticket + ": prize " + std::to_string(n) + " " +
                                               std::to_string(drawn.count(n)) + " times");
                          // This catches extra rows the per-number loop misses, such as a 0 from
                          // an unreadable number. With 51 rows the size is reported even if 1..50
                          // each appear once.
                          if (drawn.size() != static_cast<std::size_t>(ticket_rule::kPrizeRows))
                              findings.add(ticket + ": " + std::to_string(drawn.size()) + " prizes");
                      }
                  });

QUORVEL_DATA_RULE("drawing every number of every ticket gives its prize and uses the tickets up",
                  [](const MasterData& data, Findings& findings) {
                      playOnItems(data, findings, [&](clsMngItem& items, SilentServices& services) {
                          // Draws that give the numbers 1 to 50 in turn.
                          std::vector<float> draws;
                          // The draws run from 0 to 1 in equal steps of 1/(kPrizeRows-1). With 50
                          // rows that is 0, 1/49, …, 49/49.
                          for (int n = 1; n <= ticket_rule::kPrizeRows; ++n)
                              draws.push_back(static_cast<float>(n - 1) / (ticket_rule::kPrizeRows - 1));
                          for (const std::string& ticket : ticketItems(data)) {
                              // Holdings are reset before each ticket, so one ticket's prizes are
                              // never counted toward the next.
                              items.SetDataInit();
                              items.ItemAdd(ticket, ticket_rule::kPrizeRows);
                              services.scriptDraws(draws);
                              std::int16_t count = ticket_rule::kPrizeRows;
                              // The draw must return 0 and leave count at kPrizeRows. Any other
                              // return or count is reported as tickets left.
                              if (items.DrawTicket(ticket, count) != 0 || count != ticket_rule::kPrizeRows)
                                  findings.add(ticket + ": tickets left after drawing them all");
                              long prizes = 0;
                              // Column 3 of each held row is summed as its quantity. One that does
                              // not read adds 0.
                              for (const auto& row : items.GetHoldItemData())
                                  prizes += numberOf(row.Data(3)).value_or(0);
                              if (prizes != ticket_rule::kPrizeRows)
                                  findings.add(ticket + ": " + std::to_string(prizes) +
                                               " prizes from 50 draws");
                          }
                      });
                  });

// A ticket's prize number comes from the game's dice, which do not give every
// number alike: the odds of each are counted over evenly spaced draws through
// the dice themselves, and drawing must pay at least as well as selling.
QUORVEL_DATA_RULE("a ticket's expected prize, weighed as the dice draw, is worth at least its sale price",
                  [](const MasterData& data, Findings& findings) {
                      // The sale price is field 6 of any item row longer than six fields; one that
                      // does not read is 0.
                      std::map<std::string, long> salePrice;
                      for (const auto& row : data.rows(GameDataSection::Items))
                          if (row.size() > 6)
                              salePrice[host::text::toWide(row[0])] = numberOf(row[6]).value_or(0);
                      constexpr int kDraws = 100'000;
                      std::map<long, long> drawnTimes;
                      playOnItems(data, findings, [&](clsMngItem&, SilentServices& services) {
                          std::vector<float> draws;
                          // The draws are k/kDraws for k from 0 up to just under 1. Feeding them
                          // through the scripted services makes RandomInt map them with the game's
                          // own dice, so drawnTimes holds how often each prize number comes up.
                          for (int k = 0; k < kDraws; ++k)
                              draws.push_back(static_cast<float>(k) / kDraws);
                          services.scriptDraws(draws);
                          for (int k = 0; k < kDraws; ++k)
                              ++drawnTimes[mdlZRDFunc::RandomInt(1, ticket_rule::kPrizeRows)];
                      });
                      std::map<std::string, double> expected;
                      for (const auto& row : data.rows(GameDataSection::TicketPrizes)) {
                          if (row.size() != 3) continue;
                          // Odds are times drawn over kDraws, weighted by the sale price of the
                          // prize item in field 2. If number 7 came up 2000 times (odds 0.02) and
                          // its prize sells for 500, it adds 10. An undrawn number or an unknown
                          // item adds 0.
                          const double odds =
                              static_cast<double>(drawnTimes[numberOf(row[1]).value_or(0)]) / kDraws;
                          expected[host::text::toWide(row[0])] +=
                              odds * salePrice[host::text::toWide(row[2])];
                      }
                      // Only tickets with at least one well-formed prize row are weighed here.
                      for (const auto& [ticket, worth] : expected)
                          if (worth < salePrice[ticket])
                              findings.add(ticket + ": prizes worth " + std::to_string(worth) +
                                           " as the dice draw, sells for " +
                                           std::to_string(salePrice[ticket]));
                  });
