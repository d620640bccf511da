/*
 * Converts between text and numbers. CDbl is the strict parser the other number conversions build
 * on: it trims spaces and tabs, takes one sign and reads plain digit strings exactly. Anything
 * else goes to from_chars, with bad input raising a type mismatch and out-of-range values raising
 * overflow. CStr formats doubles and floats with 15 or 7 significant digits and an upper-case
 * exponent; FormatZeros and FormatDateTime pad digits and build date strings from a mask.
 */
#include "host/runtime/convert.h"

#include "host/runtime/rounding.h"
#include "host/runtime/runtime_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace host::runtime {

namespace {

// Only spaces and tabs are trimmed, so text containing a newline, for instance, is not a number.
std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

[[noreturn]] void typeMismatch(std::string_view text) {
    throw RuntimeError(ErrorNumber::TypeMismatch, "\"" + std::string(text) + "\" is not a number");
}

std::string upperExponent(std::string text) {
    // to_chars writes "1e-05"; the runtime writes "1E-05".
    auto e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

template <class T> std::string formatGeneral(T value, int digits) {
    // Since -0.0 compares equal to 0, negative zero also prints as "0".
    if (value == 0) return "0";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return upperExponent(std::string(buffer, result.ptr));
}

// Most numbers read are plain digits: up to 15 of them a double holds
// exactly, so they need no floating-point parse.
std::optional<double> plainDigits(std::string_view body) {
    constexpr std::size_t kExactDigits = 15;
    // Fifteen digits are at most 999,999,999,999,999, which is below 2^53 and also fits in int64.
    // Longer strings, and any with a point or exponent, fall through to from_chars.
    if (body.empty() || body.size() > kExactDigits) return std::nullopt;
    std::int64_t value = 0;
    for (char c : body) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return static_cast<double>(value);
}

} // namespace

double CDbl(std::string_view text) {
    std::string_view body = trimSpaces(text);
    if (body.empty()) typeMismatch(text);
    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // Without this check, a second sign as in "+-1" would reach from_chars, which accepts a
    // leading '-'.
    if (body.empty() || body.front() == '+' || body.front() == '-') typeMismatch(text);
    if (const std::optional<double> whole = plainDigits(body)) return negative ? -*whole : *whole;
    double value = 0;
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // So "1e400" raises overflow rather than a type mismatch.
    if (error == std::errc::result_out_of_range) throw RuntimeError(ErrorNumber::Overflow, std::string(text));
    if (error != std::errc() || end != body.data() + body.size()) typeMismatch(text);
    // from_chars accepts "inf" and "nan"; both are refused here.
    if (std::isinf(value) || std::isnan(value)) typeMismatch(text);
    return negative ? -value : value;
}

float CSng(std::string_view text) {
    double value = CDbl(text);
    // Magnitudes beyond float's largest finite value raise overflow instead of becoming infinity.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw RuntimeError(ErrorNumber::Overflow, std::string(text));
    return static_cast<float>(value);
}

std::int16_t CInt(std::string_view text) {
    // Parsing goes through CDbl, so its type mismatch and overflow errors apply here too.
    return CInt(CDbl(text));
}

std::int32_t CLng(std::string_view text) {
    return CLng(CDbl(text));
}

bool CBool(std::string_view text) {
    std::string_view body = trimSpaces(text);
    std::string lower(body);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The words true and false match in any letter case after trimming. Anything else must parse
    // as a number, and any nonzero value is true: " TRUE " and "2" are true, while "yes" raises a
    // type mismatch.
    if (lower == "true") return true;
    if (lower == "false") return false;
    return CDbl(text) != 0.0;
}

std::string CStr(double value) {
    // For example, 0.1 prints as "0.1" and 1e-5 as "1E-05".
    return formatGeneral(value, 15);
}

std::string CStr(float value) {
    return formatGeneral(value, 7);
}

std::string CStr(std::int64_t value) {
    return std::to_string(value);
}

std::string CStr(bool value) {
    return value ? "True" : "False";
}

// This accepts less than CDbl does: one sign, digits and at most one point, with no exponent.
// "1.5" passes, while "." and "1e3" fail even though CDbl reads "1e3".
bool IsNumeric(std::string_view text) {
    std::string_view body = trimSpaces(text);
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
    bool digits = false;
    bool point = false;
    for (char c : body) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

std::string FormatZeros(double value, std::string_view mask) {
    // Halves round away from zero, and the mask's length only sets the minimum number of digits,
    // not counting the minus sign. For example, -2.5 with mask "00" gives "-03".
    double rounded = std::round(value);
    bool negative = rounded < 0;
    std::string digits = std::to_string(static_cast<std::int64_t>(std::fabs(rounded)));
    if (digits.size() < mask.size()) digits.insert(0, mask.size() - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string FormatDateTime(const std::tm& time, std::string_view mask) {
    std::string out;
    bool afterHour = false;
    auto two = [&out](int v) { out += FormatZeros(v, "00"); };
    for (std::size_t i = 0; i < mask.size();) {
        std::string_view rest = mask.substr(i);
        if (rest.starts_with("yyyy")) {
            out += FormatZeros(time.tm_year + 1900, "0000");
            i += 4;
        } else if (rest.starts_with("hh")) {
            two(time.tm_hour);
            afterHour = true;
            i += 2;
        } else if (rest.starts_with("nn") || (afterHour && rest.starts_with("mm"))) {
            two(time.tm_min);
            afterHour = false;
            i += 2;
        } else if (rest.starts_with("mm")) {
            two(time.tm_mon + 1);
            i += 2;
        } else if (rest.starts_with("dd")) {
            two(time.tm_mday);
            i += 2;
        } else if (rest.starts_with("ss")) {
            two(time.tm_sec);
            i += 2;
        } else {
            // Any other character, a lone letter included, is copied unchanged.
            out += mask[i];
            ++i;
        }
    }
    return out;
}

} // namespace host::runtime
