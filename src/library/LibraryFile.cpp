#include "library/LibraryFile.h"

#include <algorithm>

#include "library/CatLabel.h"

namespace vx::LibraryFile {

namespace {

constexpr std::string_view kHeaderKey = "CATEGORY";
// The end tag is looked for from this byte on.
constexpr std::size_t kEndTagSearchFrom = 4;

std::string_view asText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// "CATEGORY" and n in two digits.
std::string headerKey(std::int64_t n)
{
    std::string digits = std::to_string(n);
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return std::string(kHeaderKey) + digits;
}

struct TagPositions {
    std::size_t start = std::string_view::npos; // first byte of the start tag
    std::size_t end = std::string_view::npos;   // first byte of the end tag
};

TagPositions findTags(std::string_view text, std::string_view startTag, std::string_view endTag)
{
    TagPositions at;
    at.start = text.find(startTag);
    if (text.size() > kEndTagSearchFrom)
        at.end = text.find(endTag, kEndTagSearchFrom);
    return at;
}

// A header is absent, or it holds the 31 keys in order, each followed by a
// name of at least one byte, with nothing before the first key.
bool headerComplete(std::string_view header)
{
    if (header.empty())
        return true;
    std::size_t at = 0;
    for (std::int64_t n = 0; n < kCategories; ++n) {
        const std::string key = headerKey(n);
        if (header.compare(at, key.size(), key) != 0)
            return false;
        at += key.size();
        const std::size_t next = n + 1 < kCategories ? header.find(headerKey(n + 1), at) : header.size();
        if (next == std::string_view::npos || next <= at)
            return false;
        at = next;
    }
    return true;
}

} // namespace

std::string cat_FormatHeader(std::int64_t n, bool arc)
{
    return headerKey(n) + Cat_Label(n, arc);
}

std::string cat_getCategories(bool arc)
{
    std::string header;
    for (std::int64_t n = 0; n < kCategories; ++n)
        header += cat_FormatHeader(n, arc);
    return header;
}

Block image(std::span<const Block> categories, bool arc)
{
    std::size_t records = 0;
    for (const Block& c : categories)
        records += c.size() / kRecordSize;
    Block out;
    const std::string header = records > 0 ? cat_getCategories(arc) : std::string();
    out.reserve(2 * kTagSize + records * kRecordSize + header.size());
    out.insert(out.end(), kStartTag.begin(), kStartTag.end());
    for (const Block& c : categories) {
        // Whole records only: a torn tail would shift every record behind it.
        const std::size_t whole = c.size() - c.size() % kRecordSize;
        out.insert(out.end(), c.begin(), c.begin() + static_cast<std::ptrdiff_t>(whole));
    }
    out.insert(out.end(), kEndTag.begin(), kEndTag.end());
    out.insert(out.end(), header.begin(), header.end());
    return out;
}

GridRecords findGridRecords(std::span<const std::uint8_t> file, std::string_view startTag, std::string_view endTag)
{
    GridRecords at;
    const std::string_view text = asText(file);
    at.start = text.find(startTag);
    if (at.start == std::string_view::npos)
        return at;
    const std::size_t first = at.start + startTag.size();
    for (std::size_t end = first; end + endTag.size() <= text.size(); end += kRecordSize) {
        if (text.compare(end, endTag.size(), endTag) == 0) {
            at.end = end;
            at.records = file.subspan(first, end - first);
            break;
        }
    }
    return at;
}

namespace {

// The header as a library file holds it: what follows the end tag, less the
// line ends and NUL or 0x1A padding a transfer or a text editor may add.
std::string_view headerOf(std::string_view afterEndTag)
{
    const std::size_t last = afterEndTag.find_last_not_of(std::string_view("\r\n\0\x1A", 4));
    return last == std::string_view::npos ? std::string_view() : afterEndTag.substr(0, last + 1);
}

enum class AfterEndTag {
    Header,    // a library's category header: absent or complete
    Ignored,   // a snapshot list's file: nothing of it is read
};

// The checks every file with the library's tags takes: the records end only
// at an end tag on their grid, and, for a library, the header is absent or
// complete. Leaves the records' bytes unchecked. Bytes before the start tag
// are never read.
Parsed parseFraming(std::span<const std::uint8_t> file, AfterEndTag after)
{
    Parsed result;
    const GridRecords at = findGridRecords(file, kStartTag, kEndTag);
    if (at.start == std::string_view::npos) {
        result.refusal = Refusal::NotALibrary;
        return result;
    }
    if (!at.found()) {
        // A start without its end: the file was cut, or its records were.
        result.refusal = Refusal::CutShort;
        return result;
    }
    if (after == AfterEndTag::Header) {
        const std::string_view header = headerOf(asText(file).substr(at.end + kTagSize));
        if (!headerComplete(header)) {
            result.refusal = Refusal::CutShort;
            return result;
        }
        result.header = std::string(header);
    }
    result.refusal = Refusal::None;
    result.records = at.records;
    return result;
}

} // namespace

Parsed parse(std::span<const std::uint8_t> file)
{
    Parsed result = parseFraming(file, AfterEndTag::Header);
    for (std::size_t k = 0; k < result.recordCount(); ++k) {
        const std::uint8_t category = result.records[k * kRecordSize + 12];
        if (category > kLastCategory) {
            Parsed refused;
            refused.refusal = Refusal::BadCategory;
            refused.badRecord = k;
            refused.badCategory = category;
            return refused;
        }
    }
    return result;
}

Parsed parseSnapshots(std::span<const std::uint8_t> file)
{
    return parseFraming(file, AfterEndTag::Ignored);
}

std::string refusalReason(const Parsed& parsed)
{
    switch (parsed.refusal) {
    case Refusal::None:
        return {};
    case Refusal::NotALibrary:
        return "It is not a Vortalux library file.";
    case Refusal::CutShort:
        return "It is damaged: its data is cut short, or has bytes missing or added.";
    case Refusal::BadCategory:
        return "It is damaged: program " + std::to_string(parsed.badRecord + 1) + " has category "
               + std::to_string(parsed.badCategory) + ", and the library has categories 0 to 30 only.";
    }
    return {};
}

std::string refusalMessage(std::string_view fileName, const Parsed& parsed)
{
    return refusedFileMessage("library file", fileName, refusalReason(parsed));
}

std::string refusedFileMessage(std::string_view kind, std::string_view fileName, std::string_view reason)
{
    return "The " + std::string(kind) + " \"" + std::string(fileName) + "\" was not loaded. " + std::string(reason)
           + " Nothing was taken from it.";
}

Block GET_DATA_FROM_BLOCK(std::string_view startTag, std::string_view endTag, std::span<const std::uint8_t> text)
{
    const TagPositions at = findTags(asText(text), startTag, endTag);
    if (at.start == std::string_view::npos || at.end == std::string_view::npos
        || at.end < at.start + startTag.size())
        return {};
    const auto from = text.begin() + static_cast<std::ptrdiff_t>(at.start + startTag.size());
    return Block(from, text.begin() + static_cast<std::ptrdiff_t>(at.end));
}

std::string categoryNameIn(std::string_view header, std::int64_t n)
{
    if (n < 0)
        return {};
    const std::string key = headerKey(n);
    const std::size_t at = header.find(key);
    if (at == std::string_view::npos)
        return {};
    const std::size_t from = at + key.size();
    const std::size_t next = header.find(headerKey(n + 1), from);
    if (next == std::string_view::npos)
        return {};
    return std::string(header.substr(from, next - from));
}

} // namespace vx::LibraryFile
