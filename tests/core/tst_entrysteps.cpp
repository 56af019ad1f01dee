// The four entry steps: codes of known moments, the time box normalisation,
// range and conversion messages, defaults from the clock, and the rule that a
// rejected step changes nothing that was accepted.
#include <QtTest>

#include "CycleCodes.h"
#include "CycleTables.h"
#include "EntrySteps.h"

using namespace kelvaro;

namespace {

// The lambda copies the five numbers, so the clock stays usable after this call returns and gives
// the same moment however often it is asked. Capturing by reference would leave it reading dead
// parameters.
LocalClock FixedClock(int year, int month, int day, int hour, int minute) {
    return [=] { return LocalDateTime{year, month, day, hour, minute}; };
}

// The defaults expected in the rows below come from this moment: month 12, day 06 and time 14:05.
// Changing it changes those expectations too.
const LocalClock December6th2003 = FixedClock(2003, 12, 6, 14, 5);

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Accepts a whole moment through the steps, failing the test on any rejection.
CalculationState Accept(const QString& year, const QString& month, const QString& day,
                        const QString& time) {
    // Each call starts from a fresh state, so nothing accepted in one test reaches another. An
    // empty text is allowed and takes the default from the fixed clock.
    CalculationState state;
    const auto ok = [](const StepReturn& r) { return r.Outcome.Result == StepResult::Accepted; };
    // The order matters: DAY needs the year and month for its range, and the later steps take
    // their defaults from what YEAR stored. The || chain stops at the first rejection, so no step
    // runs on top of a rejected one.
    if (!ok(EnterYear(state, year.toStdString(), December6th2003)) ||
        !ok(EnterMonth(state, month.toStdString())) || !ok(EnterDay(state, day.toStdString())) ||
        !ok(EnterTime(state, time.toStdString()))) {
        // QVERIFY and QCOMPARE leave a function with a plain return, which does not compile in one
        // that returns a value. qFatal ends the whole test program instead, so no caller goes on
        // with an incomplete state.
        qFatal("moment %s-%s-%s %s was not accepted", qPrintable(year), qPrintable(month),
               qPrintable(day), qPrintable(time));
    }
    return state;
}

// The day index by the plain loops over years and months.
int LiteralDayIndex(int year, int month, int day) {
    // Worked for 6 December 2003: 365 days for 2002, 334 for January to November and 5 for the day
    // give 704, and taking off 60 eleven times leaves 44.
    int count = 0;
    // Division by 4 alone decides leap years here. That holds from 2002 to 2061, where no century
    // year falls; it would go wrong from 2100 on.
    for (int y = 2002; y <= year - 1; ++y) count += (y % 4 == 0) ? 366 : 365;
    for (int m = 1; m <= month - 1; ++m) count += MonthLength(year, m);
    // Days count from 1 but the index from 0, so 1 January 2002 gives 0, the first entry of the
    // day table.
    count += day - 1;
    while (count > 59) count -= 60;
    return count;
}

}  // namespace

// Most tests come in pairs, a _data method with the rows and a method of the same name that runs
// once for each row. The steps work on a CalculationState that the test passes in, and each test
// builds its own, either empty or filled by Accept, so the order of the tests does not matter.
class TestEntrySteps : public QObject {
    Q_OBJECT
 private slots:
    void moments_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("time");
        // The four codes stand in the order year, month, day, hour, joined by blanks as moments()
        // joins them.
        QTest::addColumn<QString>("codes");
        QTest::addColumn<int>("doubleHour");
        // Entry 0 of all three pair tables, and 03:00 opens period 0, so the hour code is entry 0
        // as well.
        QTest::newRow("start of the cycles") << "2002"
                                             << "1"
                                             << "1"
                                             << "0300"
                                             << "Ge Al Dd Fa2" << 0;
        // The year is entry 1, the month entry 12 + 11 = 23 and the day entry 44. The hour code is
        // entry (12 x 44 + 5) modulo 60 = 53, which is Df3.
        QTest::newRow("6 Dec 2003") << "2003"
                                    << "12"
                                    << "6"
                                    << "1405"
                                    << "Hf Kk Hl Df3" << 5;
        // The day count is 365 + 365 + 31 + 28 = 789, and 789 modulo 60 = 9 gives Ca. Period 10
        // then gives hour entry (12 x 9 + 10) modulo 60 = 58, Gk1.
        QTest::newRow("leap day 2004") << "2004"
                                       << "2"
                                       << "29"
                                       << "2330"
                                       << "Kg Fa Ca Gk1" << 10;
        // Year and month both reach entry 59, the end of their tables. The day count is 21914,
        // which leaves 14 modulo 60.
        QTest::newRow("last minute") << "2061"
                                     << "12"
                                     << "31"
                                     << "2359"
                                     << "Ad Bk Hf Gk1" << 10;
        // 31 + 28 + 1 = 60 days after the start, so the day index wraps to 0 and Dd returns while
        // the month has moved on to entry 2.
        QTest::newRow("sixty days on") << "2002"
                                       << "3"
                                       << "2"
                                       << "0300"
                                       << "Ge Hb Dd Fa2" << 0;
        // The first row past a leap year: 365 + 365 + 366 + 59 = 1155 days, and 1155 modulo 60 =
        // 15 gives Kg. A missed 29 February would give entry 14.
        QTest::newRow("March 2005") << "2005"
                                    << "3"
                                    << "1"
                                    << "0300"
                                    << "Lh Db Kg Fa2" << 0;
        QTest::newRow("November 2006") << "2006"
                                       << "11"
                                       << "1"
                                       << "0300"
                                       << "Fi Dj Ke Fa2" << 0;
        // Period 10 covers 23:00 to 00:59, and both ends of a date use that date's own day code.
        // That is why 00:00 and 23:00 of the same date share Kk2.
        QTest::newRow("midnight") << "2002"
                                  << "1"
                                  << "1"
                                  << "0000"
                                  << "Ge Al Dd Kk2" << 10;
        QTest::newRow("23:00") << "2002"
                               << "1"
                               << "1"
                               << "2300"
                               << "Ge Al Dd Kk2" << 10;
        // The next four boundary minutes fix the edges of the periods: 01:00 and 02:59 are both in
        // period 11, just before period 0 starts at 03:00, and 22:59 is the last minute of period
        // 9.
        QTest::newRow("01:00") << "2002"
                               << "1"
                               << "1"
                               << "0100"
                               << "Ge Al Dd Ll2" << 11;
        QTest::newRow("02:59") << "2002"
                               << "1"
                               << "1"
                               << "0259"
                               << "Ge Al Dd Ll2" << 11;
        QTest::newRow("22:59") << "2002"
                               << "1"
                               << "1"
                               << "2259"
                               << "Ge Al Dd Lj1" << 9;
    }

    void moments() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, time);
        QFETCH(QString, codes);
        QFETCH(int, doubleHour);
        // The moment goes in as text through all four steps, so the conversion of the boxes is
        // tested along with the tables.
        const CalculationState state = Accept(year, month, day, time);
        QCOMPARE(Q(state.YearPair) + ' ' + Q(state.MonthPair) + ' ' + Q(state.DayPair) + ' ' +
                     Q(state.HourCodeText),
                 codes);
        QCOMPARE(state.DoubleHour, doubleHour);
        // YearOffset counts characters, not years, because a pair takes two letters: 2003 gives 2
        // and 2061 gives 118.
        QCOMPARE(state.YearOffset, 2 * (year.toInt() - 2002));
        // An hour code is three characters long, so an offset that is not a multiple of 3 would
        // cut across two codes.
        QCOMPARE(state.HourCodeOffset % 3, 0);
    }

    // The closed-form day count against the literal loops, for every date.
    void dayIndexOfEveryDate() {
        for (int year = FirstYear; year <= LastYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                // Months are numbered from 0 at January 2002 and repeat after sixty, which is five
                // years. December 2003 is 12 + 11 = 23, and January 2007 is 60 and so 0 again.
                int monthIndex = 12 * (year - 2002) + month - 1;
                while (monthIndex > 59) monthIndex -= 60;
                QCOMPARE(MonthEntryOf(year, month), monthIndex);
                for (int day = 1; day <= MonthLength(year, month); ++day) {
                    // The comparison is written out so that a failure can name the date; the two
                    // indexes alone would not tell which day went wrong. QFAIL returns at the
                    // first mismatch.
                    if (DayEntryOf(year, month, day) != LiteralDayIndex(year, month, day)) {
                        QFAIL(qPrintable(QString("%1-%2-%3").arg(year).arg(month).arg(day)));
                    }
                }
            }
        }
    }

    // With NowText of 6 December 2003, 14:05.
    void timeBox_data() {
        // The box is kept as bytes with a length, because one row contains a NUL.
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("result");
        // Holds the accepted time for accepted rows and the message for rejected ones; timeBox()
        // chooses by the result column.
        QTest::addColumn<QString>("messageOrTime");
        const int ok = int(StepResult::Accepted);
        const int range = int(StepResult::OutOfRange);
        const int notInt = int(StepResult::NotAnInteger);
        const QString hourMessage = "Invalid HOUR, hours range: 00-23)";
        const QString minutesMessage = "Invalid MINUTES, minutes range: 00-59";
        // An empty box takes the whole time from NowText, while two digits below take only the
        // minutes, so 12 becomes 12:05.
        QTest::newRow("empty") << QByteArray("") << "14:05" << ok << "14:05";
        QTest::newRow("1230") << QByteArray("1230") << "12:30" << ok << "12:30";
        QTest::newRow("12.30") << QByteArray("12.30") << "12:30" << ok << "12:30";
        QTest::newRow("12-30") << QByteArray("12-30") << "12:30" << ok << "12:30";
        QTest::newRow("12 30") << QByteArray("12 30") << "12:30" << ok << "12:30";
        // A single digit after the colon is read as a number, so 12:3 means three minutes past,
        // not half past.
        QTest::newRow("123") << QByteArray("123") << "12:3" << ok << "12:03";
        QTest::newRow("12") << QByteArray("12") << "12:05" << ok << "12:05";
        // The box keeps the bare 9 although the accepted time is 09:05, with the minutes taken
        // from NowText.
        QTest::newRow("9") << QByteArray("9") << "9" << ok << "09:05";
        // The colon goes in after the second character even when that character is itself a colon.
        // The hour part is then "9:", which does not convert, so a one-digit hour with minutes is
        // rejected.
        QTest::newRow("9:30") << QByteArray("9:30") << "9::30" << notInt
                              << "'9:' is not a valid integer value";
        // Once the colon is there, the missing minutes are an empty number and not a request for
        // the default.
        QTest::newRow("12:") << QByteArray("12:") << "12:" << notInt
                             << "'' is not a valid integer value";
        // Only the two digits after the colon count as minutes, so 12:346 is accepted as 12:34
        // while the box still shows the extra digit.
        QTest::newRow("123456") << QByteArray("123456") << "12:346" << ok << "12:34";
        QTest::newRow("12:3x") << QByteArray("12:3x") << "12:3x" << notInt
                               << "'3x' is not a valid integer value";
        QTest::newRow("24:00") << QByteArray("24:00") << "24:00" << range << hourMessage;
        // A sign is part of the number: -1 converts and is then refused by the range, so this is
        // not a conversion message.
        QTest::newRow("-1:00") << QByteArray("-1:00") << "-1:00" << range << hourMessage;
        QTest::newRow("12:60") << QByteArray("12:60") << "12:60" << range << minutesMessage;
        QTest::newRow("12:-5") << QByteArray("12:-5") << "12:-5" << range << minutesMessage;
        // Hour 99 is out of range too, but the conversion message for the minutes wins. Both parts
        // must convert before either range is looked at.
        QTest::newRow("99:xx") << QByteArray("99:xx") << "99:xx" << notInt
                               << "'xx' is not a valid integer value";
        // The literal is split after \0 because "\030" would be read as one octal escape. The
        // sizes 4, 5 and 33 are given by hand, since a length taken from the text would stop at
        // the NUL.
        QTest::newRow("NUL byte") << QByteArray(
                                         "1\0"
                                         "30",
                                         4)
                                  << QString::fromLatin1("1\0:30", 5) << notInt
                                  << QString::fromLatin1("'1\0' is not a valid integer value", 33);
        // Nothing is cut from a long text: "77:" and 97 more sevens are again 100 characters. The
        // hour is the part reported.
        QTest::newRow("long text")
            << QByteArray(100, '7') << "77:" + QString(97, '7') << range << hourMessage;
    }

    void timeBox() {
        QFETCH(QByteArray, box);
        QFETCH(QString, shown);
        QFETCH(int, result);
        QFETCH(QString, messageOrTime);
        // Month and day are left empty and come from the fixed clock, and the same YEAR step
        // stores the 14:05 that the rows take their defaults from. The time 0300 provides an hour
        // code that a rejected row must leave alone.
        CalculationState state = Accept("2003", "", "", "0300");
        const auto before = state.HourCodeText;
        // The size is passed along so that the bytes after a NUL reach the step; the same goes for
        // the lengths given to fromLatin1 below.
        const StepReturn r = EnterTime(state, std::string_view(box.constData(), box.size()));
        // The TIME step hands back a box text for rejected input as well, so this holds for every
        // row and guards the dereference below.
        QVERIFY(r.ShownText.has_value());
        QCOMPARE(QString::fromLatin1(r.ShownText->data(), qsizetype(r.ShownText->size())), shown);
        QCOMPARE(int(r.Outcome.Result), result);
        if (result == int(StepResult::Accepted)) {
            QCOMPARE(QString::asprintf("%02d:%02d", state.Hours, state.Minutes), messageOrTime);
            QCOMPARE(state.MinuteOfDay, 60 * state.Hours + state.Minutes);
        } else {
            QCOMPARE(
                QString::fromLatin1(r.Outcome.Message.data(), qsizetype(r.Outcome.Message.size())),
                messageOrTime);
            QCOMPARE(state.HourCodeText, before);
        }
    }

    // YEAR, MONTH and DAY: conversion, range, defaults and what the box shows.
    void dateSteps_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("box");
        // Only the empty year box makes the result depend on this; it is varied to push the
        // default itself out of range.
        QTest::addColumn<int>("clockYear");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");  // "-" when the box keeps its text
        const int ok = int(StepResult::Accepted);
        const int range = int(StepResult::OutOfRange);
        const int notInt = int(StepResult::NotAnInteger);
        const QString yearMessage = "Invalid YEAR, year range: 2002-2061";
        QTest::newRow("year 2061") << "year"
                                   << "2061" << 2003 << ok << ""
                                   << "-";
        QTest::newRow("year 2062") << "year"
                                   << "2062" << 2003 << range << yearMessage << "-";
        QTest::newRow("year 2001") << "year"
                                   << "2001" << 2003 << range << yearMessage << "-";
        // Blanks before the number are skipped by the conversion, but blanks after it make the
        // text invalid, as the next row shows.
        QTest::newRow("year leading blank") << "year"
                                            << " 2005" << 2003 << ok << ""
                                            << "-";
        QTest::newRow("year trailing blank")
            << "year"
            << "2005 " << 2003 << notInt << "'2005 ' is not a valid integer value"
            << "-";
        // A dollar sign starts a hexadecimal number: 7D3 is 7 x 256 + 13 x 16 + 3 = 2003.
        QTest::newRow("year hex") << "year"
                                  << "$7D3" << 2003 << ok << ""
                                  << "-";
        QTest::newRow("empty year") << "year"
                                    << "" << 2003 << ok << ""
                                    << "2003";
        // The default passes through the same range check as typed text. The box still shows 2070,
        // so the user sees which year was refused.
        QTest::newRow("empty year, clock 2070") << "year"
                                                << "" << 2070 << range << yearMessage << "2070";
        QTest::newRow("month 0") << "month"
                                 << "0" << 2003 << range << "Invalid MONTH, month range: 1-12"
                                 << "-";
        QTest::newRow("month 13") << "month"
                                  << "13" << 2003 << range << "Invalid MONTH, month range: 1-12"
                                  << "-";
        QTest::newRow("month letter") << "month"
                                      << "x" << 2003 << notInt << "'x' is not a valid integer value"
                                      << "-";
        QTest::newRow("empty month") << "month"
                                     << "" << 2003 << ok << ""
                                     << "12";
        // The step column carries the year and month that must be accepted first, here February
        // 2005, because the upper bound of the day comes from them.
        QTest::newRow("29 Feb 2005") << "day 2005-2"
                                     << "29" << 2003 << range << "Invalid DAY, day range: 1-28"
                                     << "-";
        QTest::newRow("29 Feb 2004") << "day 2004-2"
                                     << "29" << 2003 << ok << ""
                                     << "-";
        QTest::newRow("30 Feb 2004") << "day 2004-2"
                                     << "30" << 2003 << range << "Invalid DAY, day range: 1-29"
                                     << "-";
        QTest::newRow("31 April") << "day 2003-4"
                                  << "31" << 2003 << range << "Invalid DAY, day range: 1-30"
                                  << "-";
        QTest::newRow("day 0") << "day 2003-1"
                               << "0" << 2003 << range << "Invalid DAY, day range: 1-31"
                               << "-";
        // The default keeps the two digits it has in NowText, hence 06 and not 6.
        QTest::newRow("empty day") << "day 2003-1"
                                   << "" << 2003 << ok << ""
                                   << "06";
        // With no year and month accepted the month length is 0, so the range is empty and no day
        // can pass.
        QTest::newRow("day before any year")
            << "day only"
            << "5" << 2003 << range << "Invalid DAY, day range: 1-0"
            << "-";
    }

    void dateSteps() {
        QFETCH(QString, step);
        QFETCH(QString, box);
        QFETCH(int, clockYear);
        QFETCH(int, result);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        CalculationState state;
        const LocalClock clock = FixedClock(clockYear, 12, 6, 14, 5);
        StepReturn r;
        if (step == "year") {
            r = EnterYear(state, box.toStdString(), clock);
        } else if (step == "month") {
            // YEAR has to run first because it stores the NowText that an empty month box is
            // filled from.
            EnterYear(state, "2003", clock);
            r = EnterMonth(state, box.toStdString());
        } else if (step == "day only") {
            r = EnterDay(state, box.toStdString());
        } else {
            // Drops the four characters "day " and splits the rest, so "day 2004-2" gives 2004 and
            // 2. "day only" has to be caught before this branch, as it has no second part to
            // index.
            const QStringList yearMonth = step.mid(4).split('-');
            EnterYear(state, yearMonth[0].toStdString(), clock);
            EnterMonth(state, yearMonth[1].toStdString());
            r = EnterDay(state, box.toStdString());
        }
        QCOMPARE(int(r.Outcome.Result), result);
        QCOMPARE(Q(r.Outcome.Message), message);
        // A step returns a box text only when the box is to change, so an absent value and the "-"
        // of the rows mean the same.
        QCOMPARE(r.ShownText.has_value(), shown != "-");
        if (r.ShownText) QCOMPARE(Q(*r.ShownText), shown);
    }

    // After a complete moment, every kind of rejected step leaves the accepted
    // values and all four codes as they were.
    void rejectedStepsChangeNothing_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("box");
        QTest::newRow("year out of range") << "year"
                                           << "1999";
        QTest::newRow("year not a number") << "year"
                                           << "abc";
        QTest::newRow("month out of range") << "month"
                                            << "13";
        QTest::newRow("day out of range") << "day"
                                          << "32";
        QTest::newRow("day not a number") << "day"
                                          << "1x";
        // 2500 is first normalised to 25:00, so this row reaches the range check of the hour and
        // not a conversion error.
        QTest::newRow("hour out of range") << "time"
                                           << "2500";
        QTest::newRow("minutes not a number") << "time"
                                              << "12:ab";
    }

    void rejectedStepsChangeNothing() {
        QFETCH(QString, step);
        QFETCH(QString, box);
        CalculationState state = Accept("2003", "12", "6", "1405");
        const CalculationState before = state;
        const std::string text = box.toStdString();
        // Any word other than year, month or day runs the TIME step.
        const StepReturn r = step == "year"    ? EnterYear(state, text, December6th2003)
                             : step == "month" ? EnterMonth(state, text)
                             : step == "day"   ? EnterDay(state, text)
                                               : EnterTime(state, text);
        QVERIFY(r.Outcome.Result != StepResult::Accepted);
        QCOMPARE(state.Year, before.Year);
        QCOMPARE(state.Month, before.Month);
        QCOMPARE(state.Day, before.Day);
        QCOMPARE(state.MinuteOfDay, before.MinuteOfDay);
        QCOMPARE(state.YearPair, before.YearPair);
        QCOMPARE(state.MonthPair, before.MonthPair);
        QCOMPARE(state.DayPair, before.DayPair);
        QCOMPARE(state.HourCodeText, before.HourCodeText);
        QCOMPARE(state.DayCount, before.DayCount);
    }

    // MONTH, DAY and TIME take their defaults from the moment of the last YEAR
    // step, not from the clock at their own time.
    void defaultsComeFromTheLastYearStep() {
        CalculationState state;
        int minute = 5;
        // The clock reads minute through a reference, so the assignment below moves the time it
        // reports.
        const LocalClock moving = [&minute] { return LocalDateTime{2003, 12, 6, 14, minute}; };
        EnterYear(state, "", moving);
        // If TIME asked the clock itself it would now show 14:59; the 14:05 expected below can
        // only come from the stored NowText.
        minute = 59;
        QCOMPARE(Q(*EnterMonth(state, "").ShownText), QStringLiteral("12"));
        QCOMPARE(Q(*EnterDay(state, "").ShownText), QStringLiteral("06"));
        QCOMPARE(Q(*EnterTime(state, "").ShownText), QStringLiteral("14:05"));
        QCOMPARE(Q(state.NowText), QStringLiteral("2003 12 06.14:05"));
    }

    void nowTextPicture_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("text");
        QTest::newRow("afternoon") << 2003 << 12 << 6 << 14 << 5 << "2003 12 06.14:05";
        QTest::newRow("midnight") << 2061 << 1 << 1 << 0 << 0 << "2061 01 01.00:00";
        // The year is padded to at least four digits but never cut, so a five-digit year in the
        // next row moves all later parts one place to the right.
        QTest::newRow("short year") << 999 << 10 << 31 << 23 << 59 << "0999 10 31.23:59";
        QTest::newRow("long year") << 12345 << 1 << 2 << 3 << 4 << "12345 01 02.03:04";
    }

    void nowTextPicture() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, text);
        QCOMPARE(Q(FormatNowText({year, month, day, hour, minute})), text);
    }

    // The codes change together, and only when DAY (pairs) or TIME (hour code)
    // is accepted.
    void codesChangeOnlyOnTheirStep() {
        CalculationState state = Accept("2003", "12", "6", "1405");
        // Both steps are accepted and the state already holds the new year and month, but the
        // pairs still belong to 6 December 2003 until a day completes the date.
        EnterYear(state, "2004", December6th2003);
        EnterMonth(state, "2");
        QCOMPARE(Q(state.YearPair + state.MonthPair + state.DayPair), QStringLiteral("HfKkHl"));
        EnterDay(state, "29");
        QCOMPARE(Q(state.YearPair + state.MonthPair + state.DayPair), QStringLiteral("KgFaCa"));
        QCOMPARE(Q(state.HourCodeText), QStringLiteral("Df3"));
    }
};

// Supplies a main without an application object, which these tests do not need. The moc include
// after it is required because the Q_OBJECT class is defined in a .cpp.
QTEST_APPLESS_MAIN(TestEntrySteps)
#include "tst_entrysteps.moc"
