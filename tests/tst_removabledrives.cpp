// Which mount points are drives the user plugged in, which drive holds a
// saved file, where the save dialogs start and what the user is told after
// saving onto a drive.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include "removabledrives.h"
#include "scratchmount.h"

// Checks the drive logic at three depths. The first group passes mount tables, mount points and
// paths as plain strings, so it gives the same result on any machine. The reminder and
// saved-message tests need files that exist, so makeDrive builds a folder tree for each row. The
// last test mounts real file systems and is skipped where that is not permitted. Qt Test calls
// each _data slot before its namesake and runs the namesake once per row, with QFETCH matching
// columns by name and type. No state passes from one row to the next.
class RemovableDrivesTest : public QObject
{
    Q_OBJECT

private slots:
    void mountPointsIn_data();
    void mountPointsIn();
    void among_data();
    void among();
    void holding_data();
    void holding();
    void saveStart_data();
    void saveStart();
    void saveFolder_data();
    void saveFolder();
    void ejectReminder_data();
    void ejectReminder();
    void savedMessage_data();
    void savedMessage();
    void driveGoneSinceOffered_data();
    void driveGoneSinceOffered();

private:
    // A scratch folder standing in for the system: its "USB DISK" is the
    // drive, "link" leads to it, and m.gcode lies on it, in its folder 打印机
    // and beside it.
    bool makeDrive(QTemporaryDir &scratch, QString *drive);
};

// Rows follow the layout of Linux's mountinfo table: the mount point is the fifth field, after the
// two ids, the device number and the root within the mounted file system.
void RemovableDrivesTest::mountPointsIn_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("mountPoints");
    // The second line carries an optional field, shared:33, before the lone dash, and the first
    // has none. The mount point stays fifth in both.
    QTest::newRow("plain lines, last one ended")
        << QByteArray("28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
                      "61 28 8:17 / /media/anna/STICK rw,nosuid,nodev shared:33 - vfat /dev/sdb1 "
                      "rw,uid=1000\n")
        << QStringList{"/", "/media/anna/STICK"};
    // The doubled backslashes put a literal \040 into the bytes. The escapes are octal: 040 is 32,
    // a space, 011 a tab, 134 a backslash and 012 a newline. The last line has no line end here
    // and must still count.
    QTest::newRow("space, tab, backslash and newline in a label")
        << QByteArray("61 28 8:17 / /media/anna/USB\\040DISK rw - vfat /dev/sdb1 rw\n"
                      "62 28 8:33 / /media/anna/a\\011b\\134c\\012d rw - vfat /dev/sdc1 rw")
        << QStringList{"/media/anna/USB DISK", "/media/anna/a\tb\\c\nd"};
    // Non-ASCII bytes arrive unescaped, so the result must be decoded as UTF-8 as well as
    // unescaped.
    QTest::newRow("a label in Chinese, as the kernel leaves it")
        << QString("61 28 8:17 / /run/media/anna/优盘 rw - vfat /dev/sdb1 rw\n").toUtf8()
        << QStringList{"/run/media/anna/优盘"};
    // The cut-off line stops after four fields. Its "/" is the root field and must not be taken
    // for a mount point.
    QTest::newRow("blank and cut-off lines") << QByteArray("\n61 28 8:17 /\n\n") << QStringList();
}

void RemovableDrivesTest::mountPointsIn()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, mountPoints);
    QCOMPARE(RemovableDrives::mountPointsIn(table), mountPoints);
}

void RemovableDrivesTest::among_data()
{
    QTest::addColumn<QStringList>("mountPoints");
    QTest::addColumn<QStringList>("drives");
    // /media/cdrom0 lies directly under /media, with no user's folder between, and still counts.
    // The result keeps the order of the input.
    QTest::newRow("drives below both folders, in mount order")
        << QStringList{"/", "/run/media/anna/CARD", "/home", "/media/anna/STICK", "/media/cdrom0"}
        << QStringList{"/run/media/anna/CARD", "/media/anna/STICK", "/media/cdrom0"};
    QTest::newRow("the folders themselves are no drives")
        << QStringList{"/media", "/run/media", "/run"} << QStringList();
    // A bare prefix test on "/media" would let /mediaserver/disk through, and a search anywhere in
    // the path would accept /mnt/media/STICK.
    QTest::newRow("names that only begin alike")
        << QStringList{"/mediaserver/disk", "/run/mediastore/x", "/mnt/media/STICK",
                       "/srv/run/media/a"}
        << QStringList();
    // The trailing slash makes a third spelling of the same folder. All three entries must
    // collapse into one, written without the slash.
    QTest::newRow("one drive mounted twice over the same folder")
        << QStringList{"/media/anna/STICK", "/media/anna/STICK", "/media/anna/STICK/"}
        << QStringList{"/media/anna/STICK"};
}

void RemovableDrivesTest::among()
{
    QFETCH(QStringList, mountPoints);
    QFETCH(QStringList, drives);
    QCOMPARE(RemovableDrives::among(mountPoints), drives);
}

void RemovableDrivesTest::holding_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("drive");
    QTest::newRow("a file in a folder of the drive") << "/media/anna/STICK/printer/m.gcode"
                                                     << "/media/anna/STICK";
    QTest::newRow("the drive itself") << "/run/media/anna/CARD" << "/run/media/anna/CARD";
    // The path also starts with the characters of /media/anna/STICK, so a match has to end at a
    // slash or at the end of the path.
    QTest::newRow("a drive whose name begins like another's") << "/media/anna/STICK2/m.gcode"
                                                              << "/media/anna/STICK2";
    QTest::newRow("a drive mounted inside another") << "/media/anna/STICK/inner/m.gcode"
                                                    << "/media/anna/STICK/inner";
    QTest::newRow("the home folder") << "/home/anna/m.gcode" << QString();
    QTest::newRow("a folder named like a drive elsewhere") << "/home/media/anna/STICK/m.gcode"
                                                           << QString();
}

// The deepest drive holds the path, whichever the mount table lists first.
void RemovableDrivesTest::holding()
{
    QFETCH(QString, path);
    QFETCH(QString, drive);
    QStringList drives{"/media/anna/STICK", "/media/anna/STICK2", "/run/media/anna/CARD",
                       "/media/anna/STICK/inner"};
    QCOMPARE(RemovableDrives::holding(path, drives), drive);
    // The inner drive stands last in the list at first, and first after the reversal. Code that
    // returns the first match fails the check above, and code that returns the last match fails
    // the one below.
    std::reverse(drives.begin(), drives.end());
    QCOMPARE(RemovableDrives::holding(path, drives), drive);
}

void RemovableDrivesTest::saveStart_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("drives");
    QTest::addColumn<QString>("opensAt");
    const QStringList one{"/media/anna/STICK"};
    const QStringList two{"/media/anna/STICK", "/run/media/anna/CARD"};
    QTest::newRow("a bare name, one drive") << "机器完整参数" << one
                                            << "/media/anna/STICK/机器完整参数";
    // With no name to append, the result is the bare drive path, without a trailing slash.
    QTest::newRow("nothing, one drive") << QString() << one << "/media/anna/STICK";
    QTest::newRow("a bare name, no drive") << "机器完整参数" << QStringList() << "机器完整参数";
    QTest::newRow("a bare name, two drives: no guess") << "机器完整参数" << two << "机器完整参数";
    QTest::newRow("a folder of its own, one drive") << "/home/anna/pkg.bin" << one
                                                    << "/home/anna/pkg.bin";
    // A slash anywhere in the start counts as a folder already chosen, even when the path is
    // relative.
    QTest::newRow("a relative folder, one drive") << "out/pkg.bin" << one << "out/pkg.bin";
}

void RemovableDrivesTest::saveStart()
{
    QFETCH(QString, start);
    QFETCH(QStringList, drives);
    QFETCH(QString, opensAt);
    QCOMPARE(RemovableDrives::saveStart(start, drives), opensAt);
}

void RemovableDrivesTest::saveFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("drives");
    QTest::addColumn<QString>("opensIn");
    const QStringList one{"/media/anna/STICK"};
    QTest::newRow("the home folder, one drive") << "/home/anna" << one << "/media/anna/STICK";
    // Unlike saveStart, a full path off the drive does not win here: a sole drive replaces the
    // remembered folder.
    QTest::newRow("a folder saved to before, one drive") << "/home/anna/firmware" << one
                                                          << "/media/anna/STICK";
    QTest::newRow("a folder on the drive stays") << "/media/anna/STICK/printer" << one
                                                 << "/media/anna/STICK/printer";
    // A folder already on the drive comes back exactly as given, trailing slash included.
    QTest::newRow("the drive itself") << "/media/anna/STICK/" << one << "/media/anna/STICK/";
    QTest::newRow("a drive whose name begins like the folder's")
        << "/media/anna/STICK2" << one << "/media/anna/STICK";
    QTest::newRow("no drive") << "/home/anna" << QStringList() << "/home/anna";
    QTest::newRow("two drives: no guess")
        << "/home/anna" << QStringList{"/media/anna/STICK", "/run/media/anna/CARD"}
        << "/home/anna";
}

void RemovableDrivesTest::saveFolder()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, drives);
    QFETCH(QString, opensIn);
    QCOMPARE(RemovableDrives::saveFolder(folder, drives), opensIn);
}

// Returns false as soon as a step fails, so callers wrap it in QVERIFY. The drive path is
// canonical because a temporary folder may itself be reached through a link, and resolved file
// paths would then not start with it.
bool RemovableDrivesTest::makeDrive(QTemporaryDir &scratch, QString *drive)
{
    *drive = QDir(scratch.path()).canonicalPath() + "/USB DISK";
    if (!scratch.isValid() || !QDir().mkpath(*drive + "/打印机")
        || !QFile::link(*drive, scratch.filePath("link")))
        return false;
    // Opening for writing creates an empty file but no folders, so this has to follow mkpath. Each
    // file closes when out goes out of scope.
    for (const char *saved : {"USB DISK/m.gcode", "USB DISK/打印机/m.gcode", "m.gcode"}) {
        QFile out(scratch.filePath(saved));
        if (!out.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

void RemovableDrivesTest::ejectReminder_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("file"); // below the scratch folder
    QTest::addColumn<QString>("reminder");
    // The reminder starts with the full stop that ends the sentence before it, so it can be
    // appended directly to "Saved to USB DISK/m.gcode".
    QTest::newRow("English, on the drive") << true << "USB DISK/m.gcode"
                                           << ". Eject USB DISK before you pull it out.";
    QTest::newRow("Chinese, in a folder of the drive") << false << "USB DISK/打印机/m.gcode"
                                                       << "。拔出 USB DISK 前请先安全弹出。";
    QTest::newRow("through a link to the drive") << true << "link/m.gcode"
                                                 << ". Eject USB DISK before you pull it out.";
    QTest::newRow("beside the drive") << false << "m.gcode" << QString();
    // The path lies on the drive, but no such file was made, so there is nothing to remind about.
    QTest::newRow("not saved") << true << "USB DISK/missing.gcode" << QString();
}

// The scratch folder stands in for the system: its "USB DISK" is the drive.
void RemovableDrivesTest::ejectReminder()
{
    QFETCH(bool, english);
    QFETCH(QString, file);
    QFETCH(QString, reminder);
    QTemporaryDir scratch;
    QString drive;
    QVERIFY(makeDrive(scratch, &drive));
    QCOMPARE(RemovableDrives::ejectReminder(english, scratch.filePath(file), {drive}), reminder);
}

void RemovableDrivesTest::savedMessage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("file"); // below the scratch folder
    QTest::addColumn<QString>("message"); // %1: the scratch folder
    QTest::newRow("English, on the drive")
        << true << "USB DISK/m.gcode"
        << "Saved to USB DISK/m.gcode. Eject USB DISK before you pull it out.";
    QTest::newRow("Chinese, in a folder of the drive")
        << false << "USB DISK/打印机/m.gcode"
        << "已保存到 USB DISK/打印机/m.gcode。拔出 USB DISK 前请先安全弹出。";
    // The link's own name must not show: link/打印机/m.gcode is reported under USB DISK.
    QTest::newRow("through a link, named from the drive")
        << true << "link/打印机/m.gcode"
        << "Saved to USB DISK/打印机/m.gcode. Eject USB DISK before you pull it out.";
    QTest::newRow("beside the drive, by its whole path") << false << "m.gcode"
                                                          << "已保存到 %1/m.gcode";
}

void RemovableDrivesTest::savedMessage()
{
    QFETCH(bool, english);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QTemporaryDir scratch;
    QString drive;
    QVERIFY(makeDrive(scratch, &drive));
    const RemovableDrives::SavedMessage saved =
        RemovableDrives::savedMessage(english, scratch.filePath(file), {drive});
    // Only the row beside the drive contains %1. The others pass through arg unchanged.
    QCOMPARE(saved.text(saved.path), message.arg(QDir::toNativeSeparators(scratch.path())));
}

void RemovableDrivesTest::driveGoneSinceOffered_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("file"); // below the scratch folder
    QTest::addColumn<QString>("change"); // after the drives were offered
    QTest::addColumn<QString>("message"); // empty: none

    const QString gone = "The drive STICK is no longer there, so STICK/m.gcode was not saved.";
    QTest::newRow("still there") << true << "STICK/m.gcode" << "none" << QString();
    QTest::newRow("pulled out") << true << "STICK/m.gcode" << "pulled out" << gone;
    QTest::newRow("pulled out, a folder on it")
        << false << "STICK/打印机/m.gcode" << "pulled out"
        << "驱动器 STICK 已不在，STICK/打印机/m.gcode 未能保存。";
    // The path exists and is a mount point again, yet the file must not go there: finding
    // something mounted at the old path is not enough.
    QTest::newRow("another drive in its place")
        << true << "STICK/m.gcode" << "another drive" << gone;
    // The drive is gone in this row too, but the file was never meant for it, so no message is
    // due.
    QTest::newRow("off the drives") << true << "m.gcode" << "pulled out" << QString();
    // Not mounted when offered: a plain folder, written as the user chose.
    QTest::newRow("never mounted") << true << "STICK/m.gcode" << "never mounted" << QString();
}

// A small file system of the test's own stands for the stick, mounted in a
// scratch folder and offered as the only drive.
void RemovableDrivesTest::driveGoneSinceOffered()
{
    QFETCH(bool, english);
    QFETCH(QString, file);
    QFETCH(QString, change);
    QFETCH(QString, message);
    QTemporaryDir scratch;
    const QString stick = QDir(scratch.path()).canonicalPath() + "/STICK";
    QVERIFY(QDir().mkpath(stick));
    std::unique_ptr<ScratchMount> drive;
    if (change != "never mounted") {
        drive.reset(new ScratchMount(stick, "size=1m"));
        // QSKIP leaves the function for this row only. The "never mounted" row does not reach it
        // and runs without root.
        if (!drive->isMounted())
            QSKIP("needs root to mount a scratch tmpfs");
        // Made after mounting, so that the folder lies on the stick itself. One made earlier would
        // be hidden beneath the mount.
        QVERIFY(QDir().mkpath(stick + "/打印机"));
    }

    // Must be built while the stick is still in its first state, since goneMessage judges the
    // later state against the drives as offered here.
    const RemovableDrives::OfferedDrives offered({stick});
    // Mounted elsewhere first, so that it does not get the device number the
    // stick leaves free, then put in the stick's place.
    const QString otherFolder = scratch.filePath("OTHER");
    QVERIFY(QDir().mkpath(otherFolder));
    // Locals are destroyed in reverse order: the bind mount goes before the file system it shows,
    // and the scratch folder goes last, once the mounts inside it have been released.
    std::unique_ptr<ScratchMount> other;
    std::unique_ptr<BindMount> inPlace;
    if (change == "another drive") {
        other.reset(new ScratchMount(otherFolder, "size=1m"));
        QVERIFY(other->isMounted());
    }
    // In the "never mounted" row the pointer is already null, and the reset does nothing.
    if (change != "none")
        drive.reset();
    if (other) {
        // Comes after the stick's removal, so that its path now shows the other file system.
        inPlace.reset(new BindMount(otherFolder, stick));
        QVERIFY(inPlace->isMounted());
    }
    // The file is never created in this test: the answer has to come from its path and the state
    // of the drive.
    QCOMPARE(offered.goneMessage(english, scratch.filePath(file)), message);
}

// Runs the tests without creating an application object, as nothing here needs an event loop or a
// window.
QTEST_APPLESS_MAIN(RemovableDrivesTest)
#include "tst_removabledrives.moc"
