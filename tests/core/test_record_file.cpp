#include "TestFiles.h"
#include "support/TestFolder.h"

#include "system/SafeFile.h"
#include "players/PlayerNames.h"
#include "core/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {


// The values 1..count, each followed by the separator.
QByteArray values(int count, const QByteArray& separator = " ")
{
    QByteArray out;
    for (int i = 1; i <= count; ++i)
        out += QByteArray::number(i) + separator;
    return out;
}

}  // namespace

class TestRecordFile : public QObject
{
    Q_OBJECT
private slots:
    void aFreshRecordIsThirtyFourLinesOfZeros()
    {
        TestFolder program;
        PlayerRecordTable record;
        QVERIFY(saveRecord(record, QStringLiteral("  Ann  ")).saved);
        QFile file(program.file(QStringLiteral("AnnCLASSIC.KSF")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("0 0 0 0 0 0 0 0 0 0\r\n").repeated(34));
    }

    void roundTrip()
    {
        TestFolder program;
        PlayerRecordTable record;
        for (int i = 0; i < PlayerRecordTable::Cells; ++i)
            record.cell(i) = (i % 7 == 0) ? -i : i * 1000003LL;
        record(1, 33) = 5'000'000'000LL;  // beyond 32 bits
        QVERIFY(saveRecord(record, QStringLiteral("Bob")).saved);
        PlayerRecordTable read;
        QCOMPARE(loadRecord(read, QStringLiteral(" Bob")).status, LoadStatus::Loaded);
        QVERIFY(read == record);
    }

    void readsOneStreamOfValues_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("filled");
        QTest::newRow("one line") << values(340) << 340;
        QTest::newRow("one value a line") << values(340, "\n") << 340;
        QTest::newRow("commas") << values(340, ",") << 340;
        QTest::newRow("commas with blanks") << values(340, " , ") << 340;
        QTest::newRow("tabs and CR LF") << values(340, "\t\r\n") << 340;
        QTest::newRow("339 values") << values(339) << 339;
        QTest::newRow("341 values") << values(341) << 340;
        QTest::newRow("a word") << values(100) + "ten " + values(240) << 100;
        QTest::newRow("a fraction") << values(5) + "1.5 " + values(335) << 5;
        QTest::newRow("too large") << values(7) + "99999999999999999999 " + values(333) << 7;
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe 1 2", 8) << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("negative and plus") << values(338) + "-4 +5" << 340;
        QTest::newRow("an empty field between commas") << values(5, ",") + " ," + values(334, ",") << 340;
        QTest::newRow("2^53 is the largest value")
            << values(5) + "9007199254740992 -9007199254740992 " + values(333) << 340;
        QTest::newRow("beyond 2^53") << values(5) + "9007199254740993 " + values(334) << 5;
    }
    void readsOneStreamOfValues()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, filled);
        PlayerRecordTable record;
        record.cell(339) = 77;
        QCOMPARE(RecordFile::parse(bytes, record), filled);
        if (filled > 0 && !QByteArray(QTest::currentDataTag()).startsWith("negative"))
            QCOMPARE(record.cell(0), 1);
        if (QByteArray(QTest::currentDataTag()).startsWith("negative")) {
            QCOMPARE(record.cell(338), -4);
            QCOMPARE(record.cell(339), 5);
        }
        if (QByteArray(QTest::currentDataTag()).startsWith("an empty field")) {
            QCOMPARE(record.cell(4), 5);
            QCOMPARE(record.cell(5), 0);
            QCOMPARE(record.cell(6), 1);
        }
        if (filled < 340)
            QCOMPARE(record.cell(339), 77);  // cells not reached keep their values
    }

    void loadTellsMissingFromDamaged_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::newRow("missing") << false << QByteArray() << int(LoadStatus::Missing);
        QTest::newRow("whole") << true << values(340) << int(LoadStatus::Loaded);
        QTest::newRow("short") << true << values(339) << int(LoadStatus::Damaged);
        QTest::newRow("a word") << true << QByteArray("zero ") + values(339) << int(LoadStatus::Damaged);
        QTest::newRow("empty") << true << QByteArray() << int(LoadStatus::Damaged);
    }
    void loadTellsMissingFromDamaged()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        TestFolder program;
        if (exists)
            writeFile(program.file(QStringLiteral("AnnCLASSIC.KSF")), bytes);
        PlayerRecordTable record;
        const LoadResult result = loadRecord(record, QStringLiteral("Ann"));
        QCOMPARE(int(result.status), status);
        if (result.status == LoadStatus::Damaged)
            QVERIFY(!result.reason.isEmpty());
    }

    void aFailedSaveSaysWhichFileAndWhy()
    {
        TestFolder program;
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("AnnCLASSIC.KSF")));  // in the way
        PlayerRecordTable record;
        const SaveResult failed = saveRecord(record, QStringLiteral("Ann"));
        QVERIFY(!failed.saved);
        QVERIFY(failed.file.endsWith(QStringLiteral("/AnnCLASSIC.KSF")));
        QVERIFY(!failed.reason.isEmpty());
        QVERIFY(QFileInfo(failed.file).isDir());
        QCOMPARE(QDir(program.path()).entryList(QDir::Files), QStringList());  // no stray temporary file
    }

    // A full disk: the save is a failure, said, and the record before stays byte for byte.
    void aFullDiskKeepsTheRecordBefore()
    {
        TestFolder program;
        PlayerRecordTable before;
        before(1, 33) = 400;
        QVERIFY(saveRecord(before, QStringLiteral("Ann")).saved);
        const QByteArray bytes = readFile(program.file(QStringLiteral("AnnCLASSIC.KSF")));
        PlayerRecordTable after = before;
        after(1, 33) = 123456789;
        SaveResult failed{};
        {
            DiskFullAfter full(100);
            failed = saveRecord(after, QStringLiteral("Ann"));
        }
        QVERIFY(!failed.saved);
        QVERIFY(!failed.reason.isEmpty());
        QCOMPARE(readFile(program.file(QStringLiteral("AnnCLASSIC.KSF"))), bytes);
        QCOMPARE(QDir(program.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"AnnCLASSIC.KSF"});
    }

    // The longest name accepted is saved again and again, and its record can still be kept aside.
    void theLongestNameIsSavedAgainAndKeptAside()
    {
        TestFolder program;
        const QString name(231, QLatin1Char('a'));
        QCOMPARE(PlayerNames::judge(name), PlayerNames::Verdict::Accepted);
        PlayerRecordTable record;
        QVERIFY(saveRecord(record, name).saved);
        record(1, 33) = 80;
        const SaveResult again = saveRecord(record, name);
        QVERIFY2(again.saved, qPrintable(again.reason));
        const SafeFile::KeptAside kept = SafeFile::keepAside(RecordFile::path(name));
        QVERIFY2(kept.kept, qPrintable(kept.reason));
        QCOMPARE(kept.file, RecordFile::path(name) + ".damaged");
    }
};

QTEST_GUILESS_MAIN(TestRecordFile)
#include "test_record_file.moc"
