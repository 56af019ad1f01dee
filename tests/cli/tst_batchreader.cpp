// The batch line reader and the JSON string writer, called directly: escaping
// of any byte string into valid JSON, the answer to single lines with a fixed
// clock, and line splitting that does not depend on how the input is chunked.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "BatchRunner.h"
#include "Commands.h"
#include "JsonText.h"
#include "SecondClock.h"

#include <cstdio>

#include <string>

using namespace kelvaro;
using namespace kelvaro::cli;

namespace {

// The date and time parts are copied into the returned clock, so it does not depend on the moment
// passed in. Seconds are dropped, and each call gives the same reading.
LocalClock FixedClock(const QDateTime& moment) {
    const QDate d = moment.date();
    const QTime t = moment.time();
    return [=] { return LocalDateTime{d.year(), d.month(), d.day(), t.hour(), t.minute()}; };
}

// The size is passed along with the pointer because some rows and MixedInput hold a NUL byte. A
// string built from the pointer alone would end there, and the rest of the line would go untested.
std::string Bytes(const QByteArray& bytes) { return std::string(bytes.constData(), bytes.size()); }

// A line that is not a JSON object gives an empty object here, so a malformed answer shows up as a
// failed member comparison in the caller.
QJsonObject ParseObject(const std::string& line) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line));
    return document.object();
}

// Input lines that fail at every step and succeed in between, so that an
// answer could only be wrong if something of an earlier line leaked into it.
const QByteArray MixedInput = QByteArray(
                                  "2003-12-6 14:05\n"
                                  "2004-2-30 1\r\n"
                                  "2003-12-6 14:05\n"
                                  "\n"
                                  "2003-13-1 1\n"
                                  "2002-1-1 3\n"
                                  "x-1-1 1\n"
                                  "2061-12-31 23:59\n"
                                  "2003-12-6 25\n"
                                  "2003-12-6 99:xx\n"
                                  "\r\n"
                                  "2003-12-6 \xff\x01") +
                              '\0' + QByteArray("\n--\n") +
                              // At the length limit with a CR behind it, and far beyond it.
                              "2003-12-6 " + QByteArray(65526, '1') + "\r\n" +
                              QByteArray(70000, '\x01') + "\n2004-2-29 2330";

}  // namespace

// Qt Test runs each private slot as a test. A slot with a companion named with _data runs once per
// row, and QFETCH must ask for the column with the type that addColumn gave it.
class TestBatchReader : public QObject {
    Q_OBJECT
 private slots:
    // The instant is read again as soon as its second changes, and only then.
    void perSecondClockRefreshes() {
        int asked = 0;
        UtcInstant now{1'000'000};
        // The minute of the reading is the number of times it was asked for, so a repeated minute
        // proves that the kept reading was used again.
        const ReadingOf counting = [&asked](UtcInstant) {
            ++asked;
            return LocalDateTime{2003, 12, 6, 14, asked};
        };
        const LocalClock clock = PerSecond([&now] { return now; }, counting);
        QCOMPARE(clock().Minute, 1);
        // The instant starts at 1,000,000 ms, the first millisecond of second 1000. At 1,000,999
        // it is still in that second, so nothing may be asked; one millisecond more begins second
        // 1001.
        now.Milliseconds += 999;
        QCOMPARE(clock().Minute, 1);
        QCOMPARE(asked, 1);
        now.Milliseconds += 1;
        QCOMPARE(clock().Minute, 2);
        QCOMPARE(clock().Minute, 2);
        // A jump over sixty seconds costs one new reading, not one for each second passed.
        now.Milliseconds += 60'000;
        QCOMPARE(clock().Minute, 3);
        QCOMPARE(asked, 3);
    }

    // A read error on standard input is a failure, said on standard error,
    // and the lines read before it are still answered.
    void batchReadErrorFails() {
        // Reading a folder fails with EISDIR on the first read.
        std::FILE* in = std::fopen("/", "rb");
        // Opening the folder has to succeed here, otherwise the test would never reach the read
        // error it is about.
        QVERIFY(in != nullptr);
        char* outText = nullptr;
        std::size_t outSize = 0;
        char* errText = nullptr;
        std::size_t errSize = 0;
        std::FILE* out = open_memstream(&outText, &outSize);
        std::FILE* err = open_memstream(&errText, &errSize);
        const int status = RunCommandLine({"batch"}, in, out, err, [] { return UtcInstant{}; });
        std::fclose(in);
        // Closing a memory stream flushes it and makes its pointer and size final, so both streams
        // are closed before errText is read.
        std::fclose(out);
        std::fclose(err);
        // The message is copied before its buffer is freed, and both buffers are freed before the
        // comparisons, because a failed QCOMPARE leaves the function at once.
        const QByteArray errors(errText, static_cast<qsizetype>(errSize));
        std::free(outText);
        std::free(errText);
        QCOMPARE(status, 1);
        QCOMPARE(errors,
                 QByteArray("kelvaro-calc: standard input could not be read: Is a directory\n"));
    }

    void jsonStrings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("plain") << QByteArray("Lung") << QByteArray("\"Lung\"") << "Lung";
        QTest::newRow("quote and backslash")
            << QByteArray("a\"b\\c") << QByteArray("\"a\\\"b\\\\c\"") << "a\"b\\c";
        QTest::newRow("NUL") << QByteArray(1, '\0') << QByteArray("\"\\u0000\"")
                             << QString(QChar(0));
        QTest::newRow("control characters")
            << QByteArray("\x1f\n\r\t\x7f") << QByteArray("\"\\u001f\\n\\r\\t\x7f\"")
            << "\x1f\n\r\t\x7f";
        QTest::newRow("two-byte UTF-8")
            << QByteArray("\xc3\xbc") << QByteArray("\"\xc3\xbc\"") << QString(QChar(0xfc));
        QTest::newRow("four-byte UTF-8")
            << QByteArray("\xf0\x9f\x98\x80") << QByteArray("\"\xf0\x9f\x98\x80\"")
            << QString::fromUcs4(U"\U0001F600");
        QTest::newRow("lone lead byte")
            << QByteArray("\xc3") << QByteArray("\"\\u00c3\"") << QString(QChar(0xc3));
        QTest::newRow("lone continuation byte")
            << QByteArray("\x80") << QByteArray("\"\\u0080\"") << QString(QChar(0x80));
        // Plain bit arithmetic would turn c0 af into 2f, a slash. UTF-8 forbids such longer
        // spellings, so both bytes count as invalid.
        QTest::newRow("overlong slash")
            << QByteArray("\xc0\xaf") << QByteArray("\"\\u00c0\\u00af\"")
            << QString("\u00c0\u00af");
        QTest::newRow("surrogate")
            << QByteArray("\xed\xa0\x80") << QByteArray("\"\\u00ed\\u00a0\\u0080\"")
            << QString("\u00ed\u00a0\u0080");
        // These four bytes would stand for U+110000, one past the last code point.
        QTest::newRow("above U+10FFFF")
            << QByteArray("\xf4\x90\x80\x80") << QByteArray("\"\\u00f4\\u0090\\u0080\\u0080\"")
            << QString("\u00f4\u0090\u0080\u0080");
        QTest::newRow("sequence cut by the end")
            << QByteArray("a\xe2\x82") << QByteArray("\"a\\u00e2\\u0082\"")
            << QString("a\u00e2\u0082");
        QTest::newRow("valid after invalid")
            << QByteArray("\xff\xc3\xbc") << QByteArray("\"\\u00ff\xc3\xbc\"")
            << QString("\u00ff\u00fc");
    }
    void jsonStrings() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, decoded);
        std::string out;
        AppendJsonString(out, Bytes(bytes));
        QTEST(QByteArray::fromStdString(out), "json");
        // A QJsonDocument holds an array or an object, not a bare string, so the written string is
        // wrapped in brackets before it is parsed back.
        const QJsonDocument document =
            QJsonDocument::fromJson("[" + QByteArray::fromStdString(out) + "]");
        QVERIFY(document.isArray());
        QCOMPARE(document.array().at(0).toString(), decoded);
    }

    void answers_data() {
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<QByteArray>("line");
        // "date time hour" of the accepted moment, or "!" and the error.
        QTest::addColumn<QString>("answer");
        const QDateTime december6th(QDate(2003, 12, 6), QTime(14, 5));
        const QString form = "!DATE must have the form YEAR-MONTH-DAY, such as 2003-12-6";
        const auto row = [&](const char* name, const QByteArray& line, const QString& answer,
                             const QDateTime& clock) {
            QTest::newRow(name) << clock << line << answer;
        };
        row("date and time", "2003-12-6 14:05", "2003-12-06 14:05 Df3", december6th);
        row("empty month takes the clock's", "2003--6 1405", "2003-12-06 14:05 Df3", december6th);
        row("all fields empty", "-- 0300", "2003-12-06 03:00 Ka1", december6th);
        row("no time takes the clock's", "2003-12-6", "2003-12-06 14:05 Df3", december6th);
        // The hour is 9 and the clock stands at 14:05, so the answer is 09:05: only the missing
        // part comes from the clock.
        row("hour only keeps the clock's minutes", "2002-1-1 9", "2002-01-01 09:05 Dd3",
            december6th);
        row("blank as separator", "2003-12-6 12 30", "2003-12-06 12:30 Ce3", december6th);
        row("empty line", "", form, december6th);
        row("four fields", "2003-12-6-1 1", form, december6th);
        row("blank before the date", " 2003-12-6 14:05", form, december6th);
        row("day of February", "2005-2-29 1", "!Invalid DAY, day range: 1-28", december6th);
        row("minutes not an integer", "2003-12-6 99:xx", "!'xx' is not a valid integer value",
            december6th);
        // The date and its blank take 10 bytes, so 65526 digits make a line of exactly 65536
        // bytes, which is still accepted. The next row has one digit more and is refused.
        row("longest line", "2003-12-6 " + QByteArray(65526, '1'), "2003-12-06 11:11 Ce3",
            december6th);
        row("line one byte too long", "2003-12-6 " + QByteArray(65527, '1'),
            "!line longer than 65536 bytes", december6th);
        // Year and month are empty here and come from the clock. Its year 2070 is then checked
        // just like a typed one.
        row("clock year outside the range", "--6 1", "!Invalid YEAR, year range: 2002-2061",
            QDateTime(QDate(2070, 1, 1), QTime(12, 0)));
    }
    void answers() {
        QFETCH(QDateTime, clock);
        QFETCH(QByteArray, line);
        QFETCH(QString, answer);
        std::string out;
        const bool accepted = AppendBatchAnswer(out, Bytes(line), FixedClock(clock));
        QCOMPARE(accepted, !answer.startsWith('!'));
        QVERIFY(out.ends_with('\n'));
        // The only newline is the last byte, so an answer is always one output line and output
        // lines can be matched to input lines by position.
        QCOMPARE(out.find('\n'), out.size() - 1);
        const QJsonObject object = ParseObject(out);
        if (accepted) {
            QCOMPARE(object["date"].toString() + ' ' + object["time"].toString() + ' ' +
                         object["hour"].toString(),
                     answer);
        } else {
            QCOMPARE(object.size(), 2);
            // The echoed input is cut at 65536 bytes, which matters for the row of 65537 bytes.
            QCOMPARE(object["input"].toString(), QString::fromUtf8(line.left(65536)));
            QCOMPARE(object["error"].toString(), answer.mid(1));
        }
    }

    // However the input is cut into chunks, the answers are those of the lines
    // taken one by one with a fresh state each.
    void chunking_data() {
        QTest::addColumn<int>("chunkSize");
        // Size 1 parts every CR from its LF. Even 131072 is less than the input, which is longer
        // than 135,000 bytes, so each row needs at least two calls of Feed.
        for (const int size : {1, 2, 3, 7, 16, 64, 1 << 16, 1 << 17}) {
            QTest::addRow("chunks of %d", size) << size;
        }
    }
    void chunking() {
        QFETCH(int, chunkSize);
        const LocalClock clock = FixedClock(QDateTime(QDate(2003, 12, 6), QTime(14, 5)));
        std::string expected;
        int failures = 0;
        // MixedInput has no final newline, so the split gives exactly its lines. The last one is
        // unfinished until Finish is called.
        const QList<QByteArray> lines = MixedInput.split('\n');
        for (QByteArray line : lines) {
            if (line.endsWith('\r')) line.chop(1);
            if (!AppendBatchAnswer(expected, Bytes(line), clock)) ++failures;
        }

        BatchRunner runner(clock);
        std::string out;
        const std::string input = Bytes(MixedInput);
        for (std::size_t at = 0; at < input.size(); at += static_cast<std::size_t>(chunkSize)) {
            runner.Feed(std::string_view(input).substr(at, static_cast<std::size_t>(chunkSize)),
                        out);
        }
        runner.Finish(out);
        QCOMPARE(QByteArray::fromStdString(out), QByteArray::fromStdString(expected));
        QCOMPARE(runner.Lines(), static_cast<std::uint64_t>(lines.size()));
        QCOMPARE(runner.FailedLines(), static_cast<std::uint64_t>(failures));
        // The nine are day 30 of February, the two empty lines, month 13, year x, hour 25, minutes
        // xx, the line with the bytes ff 01 00, and the 70000-byte line. The line "--" is
        // accepted, because its empty fields take the clock's values.
        QCOMPARE(failures, 9);
    }
};

QTEST_GUILESS_MAIN(TestBatchReader)
#include "tst_batchreader.moc"
