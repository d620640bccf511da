/*
 * Parses one comma-separated ticket row (name, draw number, item name), checking the draw number
 * against 1 to ticket_rule::kPrizeRows before any field is stored, so a bad row changes nothing.
 */
#include "economy/cls_ticket.h"

#include "economy/item_codes.h"
#include "host/runtime/convert.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"
#include "platform/masterdata/column_range.h"

void clsTicket::SetData(std::string_view row) {
    const std::string what = "ticket row \"" + std::string(row) + "\"";
    const auto f = host::runtime::SplitFields(row, ",", 3, what);
    const std::int16_t id = host::runtime::CInt(f[1]);
    requireColumnIn(what, "draw number", id, 1, ticket_rule::kPrizeRows);
    TicketName_ = host::text::toWide(f[0]);
    ID_ = id;
    ItemName_ = host::text::toWide(f[2]);
}
