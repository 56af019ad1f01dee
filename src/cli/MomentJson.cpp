// Writing the moment object. This is the hot path of batch, so the object is
// laid out twice by one template: a counting pass gives its exact length, the
// output grows once, and a writing pass copies the pieces straight in.
//
// The texts of a moment go in without the escape scan: they are made only of
// table characters and fixed labels, which the checks below prove need no
// escape. Outside input never reaches them; a batch line that fails is
// written through AppendJsonString.
#include "MomentJson.h"

#include "JsonText.h"
#include "Timeline.h"

#include "CycleTables.h"

#include <charconv>
#include <cstring>

namespace kelvaro::cli {
namespace {

constexpr bool IsPlainText(std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') return false;
    }
    return true;
}

constexpr bool NamesArePlain() {
    for (const std::string_view name : CycleTables::MeridianNames) {
        if (!IsPlainText(name)) return false;
    }
    return true;
}

static_assert(IsPlainText(CycleTables::YearPairs) && IsPlainText(CycleTables::MonthPairs) &&
              IsPlainText(CycleTables::DayPairs) && IsPlainText(CycleTables::HourCodes) &&
              IsPlainText(CycleTables::PointCodes) && NamesArePlain());

// Decimal digits and sign of an integer. The numbers of a moment (window,
// point, picture coordinates) are below 1000 and take the short way.
std::size_t IntegerLength(std::int32_t value) {
    if (value >= 0 && value < 1000) return value < 10 ? 1 : value < 100 ? 2 : 3;
    char digits[12];
    return static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr -
                                    digits);
}

class Counter {
 public:
    void Raw(std::string_view text) { size_ += text.size(); }
    void TableText(std::string_view text) { size_ += text.size() + 2; }
    void Integer(std::int32_t value) { size_ += IntegerLength(value); }
    void Date(std::int32_t, std::int32_t, std::int32_t) { size_ += 10; }
    void Clock(std::int32_t, std::int32_t) { size_ += 5; }
    std::size_t Size() const { return size_; }

 private:
    std::size_t size_ = 0;
};

class Writer {
 public:
    explicit Writer(char* at) : at_(at) {}
    void Raw(std::string_view text) {
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    void TableText(std::string_view text) {
        *at_++ = '"';
        Raw(text);
        *at_++ = '"';
    }
    void Integer(std::int32_t value) {
        if (value >= 0 && value < 1000) {
            if (value >= 100) *at_++ = Digit(value / 100);
            if (value >= 10) *at_++ = Digit(value / 10);
            *at_++ = Digit(value);
            return;
        }
        at_ = std::to_chars(at_, at_ + 11, value).ptr;
    }
    void Date(std::int32_t year, std::int32_t month, std::int32_t day) {
        const auto text = DateText({year, month, day});
        Raw({text.data(), text.size()});
    }
    void Clock(std::int32_t hours, std::int32_t minutes) {
        const auto text = ClockText(hours, minutes);
        Raw({text.data(), text.size()});
    }

 private:
    // The last decimal digit of a value that is not negative (accepted values).
    static char Digit(std::int32_t value) { return LastDigit(value); }
    char* at_;
};

template <class Sink>
void LayOutPerson(Sink& sink, const PersonPoint& person) {
    sink.Raw("{\"side_face\":");
    sink.TableText(SideWordsOf(person.Point).Code);
    sink.Raw(",\"window\":");
    sink.Integer(static_cast<std::int32_t>(person.Point.Window));
    sink.Raw(",\"point\":");
    sink.Integer(person.Point.PointIndex);
    sink.Raw(",\"label\":");
    sink.TableText(TrimmedLabel(person.Label));
    sink.Raw(",\"label_line\":");
    sink.TableText(person.LabelLine);
    sink.Raw(",\"meridian_line\":");
    sink.TableText(person.MeridianLine);
    sink.Raw(",\"x\":");
    sink.Integer(person.Point.X);
    sink.Raw(",\"y\":");
    sink.Integer(person.Point.Y);
    sink.Raw(",\"marker_flag\":");
    sink.TableText(person.MarkerFlag);
    sink.Raw("}");
}

template <class Sink>
void LayOutMoment(Sink& sink, const Moment& moment) {
    sink.Raw("{\"date\":\"");
    sink.Date(moment.Year, moment.Month, moment.Day);
    sink.Raw("\",\"time\":\"");
    sink.Clock(moment.Hours, moment.Minutes);
    sink.Raw("\",\"year\":");
    sink.TableText(moment.YearPair);
    sink.Raw(",\"month\":");
    sink.TableText(moment.MonthPair);
    sink.Raw(",\"day\":");
    sink.TableText(moment.DayPair);
    sink.Raw(",\"hour\":");
    sink.TableText(moment.HourCode);
    sink.Raw(",\"lines\":[");
    for (std::size_t i = 0; i < moment.Lines.size(); ++i) {
        if (i != 0) sink.Raw(",");
        sink.TableText(moment.Lines[i]);
    }
    sink.Raw("],\"woman\":");
    LayOutPerson(sink, moment.Woman);
    sink.Raw(",\"man\":");
    LayOutPerson(sink, moment.Man);
    sink.Raw("}");
}

template <class Value, void (*LayOut)(Counter&, const Value&), void (*Write)(Writer&, const Value&)>
void Append(std::string& out, const Value& value) {
    Counter counter;
    LayOut(counter, value);
    const std::size_t start = out.size();
    out.resize(start + counter.Size());
    Writer writer(out.data() + start);
    Write(writer, value);
}

}  // namespace

void AppendPersonJson(std::string& out, const PersonPoint& person) {
    Append<PersonPoint, LayOutPerson<Counter>, LayOutPerson<Writer>>(out, person);
}

void AppendMomentJson(std::string& out, const Moment& moment) {
    Append<Moment, LayOutMoment<Counter>, LayOutMoment<Writer>>(out, moment);
    if (!moment.Solar && moment.Occurs && !moment.Other && !moment.Ambiguous) return;
    // New members go last, so readers of the first ones see no change.
    out.pop_back();
    if (moment.Solar) {
        out += ",\"solar_date\":\"";
        AppendDate(out, moment.Solar->Date);
        out += "\",\"solar_time\":\"";
        AppendMinuteOfDay(out, moment.Solar->Minute);
        out += "\",\"longitude\":";
        char number[32];
        out.append(number,
                   std::to_chars(number, number + sizeof number, moment.Solar->Longitude).ptr);
    }
    if (!moment.Occurs) out += ",\"occurs\":false";
    if (moment.Other) {
        out += ",\"ambiguous\":true,\"other_pass\":{\"utc_offset\":\"";
        out += OffsetText(moment.Other->UtcOffset);
        out += "\",\"hour\":\"";
        out += moment.Other->HourCode;
        out += "\",\"woman\":";
        AppendPersonJson(out, moment.Other->Woman);
        out += ",\"man\":";
        AppendPersonJson(out, moment.Other->Man);
        out += '}';
    } else if (moment.Ambiguous) {
        out += ",\"ambiguous\":true";
    }
    if (!moment.SwitchNote.empty()) {
        AppendJsonKey(out, "switch");
        AppendJsonString(out, moment.SwitchNote);
    }
    out += '}';
}

}  // namespace kelvaro::cli
