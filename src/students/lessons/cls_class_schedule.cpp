#include "students/lessons/cls_class_schedule.h"

#include "host/runtime/convert.h"
#include "host/runtime/strings.h"
#include "host/text/utf.h"
#include "host/text/width.h"

#include <array>
#include <atomic>

using host::runtime::CStr;

namespace {

// The last revision drawn; records as constructed hold 0.
std::atomic<std::uint64_t> lastRevision{0};

// Whether widening would give the text back unchanged: well-formed UTF-8
// with no ASCII from the space on and nothing from the half- and full-width
// forms block. Saved names mostly are, and a slot holds four of them.
bool alreadyWide(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = host::text::nextCodePoint(text, pos);
        if ((c >= 0x20 && c <= 0x7E) || (c >= 0xFF00 && c <= 0xFFFF)) return false;
    }
    return true;
}

// A loaded timetable names the same few people in most of its slots (a
// student in each of her periods, a teacher in each of his): the texts
// widened last are kept for the slots after.
std::string widened(std::string_view text) {
    if (alreadyWide(text)) return std::string(text);
    struct Widened {
        std::string text, wide;
    };
    thread_local std::array<Widened, 8> recent;
    thread_local std::size_t oldest = 0;
    for (const Widened& entry : recent)
        if (entry.text == text) return entry.wide;
    Widened& entry = recent[oldest];
    oldest = (oldest + 1) % recent.size();
    entry = {std::string(text), host::text::toWide(text)};
    return entry.wide;
}

} // namespace

void clsClassSchedule::Revision::renew() {
    value_ = lastRevision.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool clsClassSchedule::operator==(const clsClassSchedule& other) const {
    return dayofWeek_ == other.dayofWeek_ && number_ == other.number_ && className_ == other.className_ &&
           classTeacher_ == other.classTeacher_ && useItem_ == other.useItem_ &&
           classType_ == other.classType_ && studentName_ == other.studentName_;
}

void clsClassSchedule::SetSaveData(std::string_view sData) {
    const auto fields = host::runtime::SplitFieldViews(sData, ";", 7, "timetable slot");
    clsClassSchedule parsed;
    parsed.dayofWeek_ = host::runtime::CInt(fields[0]);
    parsed.number_ = host::runtime::CInt(fields[1]);
    parsed.className_ = widened(fields[2]);
    parsed.classTeacher_ = widened(fields[3]);
    parsed.useItem_ = widened(fields[4]);
    parsed.classType_ = host::runtime::CLng(fields[5]);
    parsed.studentName_ = widened(fields[6]);
    *this = std::move(parsed);
    revision_.renew();
}

std::string clsClassSchedule::GetSaveData() const {
    std::string text;
    AppendSaveData(text);
    return text;
}

void clsClassSchedule::AppendSaveData(std::string& out) const {
    out.append(CStr(dayofWeek_)) += ';';
    out.append(CStr(number_)) += ';';
    out.append(className_) += ';';
    out.append(classTeacher_) += ';';
    out.append(useItem_) += ';';
    out.append(CStr(classType_)) += ';';
    out.append(studentName_);
}
