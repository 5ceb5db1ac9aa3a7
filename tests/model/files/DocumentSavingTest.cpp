// Saving under the faults of a user's machine: a full disk, read-only files and folders, a file-size
// limit, a killed program; and the counts that a file can hold.
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/Archive.h"
#include "platform/services/MessageService.h"
#include "support/ScratchProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr CGzipFile::OpenFlags kSaveFlags = CGzipFile::ModeCreate | CGzipFile::ModeReadWrite;
// A child that cannot mount its small file system says so with this exit code.
constexpr int kCannotMount = 77;

QByteArray ReadRaw(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t ModeOf(const QString& path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

// Every name in a folder, hidden ones too.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Runs body in a child process and returns its wait status: 0 when it ended normally and none
// of its expectations failed (their messages show in the child's output).
int InChild(const std::function<void()>& body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

// A file stream whose writes fail as on a full disk: its data go to /dev/full.
class FullDiskMirror : public CGzipMirrorFile {
protected:
    bool OpenStream(int descriptor, const QString& path, OpenFlags flags, FileException* error) override
    {
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        EXPECT_GE(full, 0);
        ::dup2(full, descriptor);
        ::close(full);
        return CGzipMirrorFile::OpenStream(descriptor, path, flags, error);
    }
};

class DocumentSaving : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A new document whose footnote holds `letters` random letters, so that it compresses to about
    // three quarters of that.
    static std::unique_ptr<CVelmaroDoc> Document(int letters, quint32 seed)
    {
        auto doc = std::make_unique<CVelmaroDoc>();
        EXPECT_TRUE(doc->OnNewDocument());
        QRandomGenerator random(seed);
        QString text(letters, u'a');
        for (QChar& c : text)
            c = QChar(u'a' + random.bounded(26));
        doc->footnoteText = text;
        return doc;
    }

    QString LastMessage() { return m_messages->messages.empty() ? QString() : m_messages->messages.back().text; }

    ScratchProfile m_profile;
    QTemporaryDir m_dir;
    ScopedScriptedMessages m_messages;
};

TEST_F(DocumentSaving, AFullDiskLeavesTheOldFileWhole)
{
    // About 5 KB on the disk, which once was written in place when less than twice that was free.
    const std::unique_ptr<CVelmaroDoc> old = Document(6000, 1);
    const std::unique_ptr<CVelmaroDoc> large = Document(64000, 2);
    const QString disk = Path("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    const QString target = QDir(disk).filePath("suite.qv3");

    // A 2 MB file system of its own, filled up to 4 KB, in a mount namespace of the child's own.
    const int status = InChild([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=2m") != 0)
            ::_exit(kCannotMount);
        ASSERT_TRUE(old->OnSaveDocument(target));
        const QByteArray oldBytes = ReadRaw(target);
        const QString filler = QDir(disk).filePath("filler");
        const int descriptor = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT, 0644);
        const QByteArray block(64 * 1024, '\0');
        off_t size = 0;
        for (ssize_t n = 0; (n = ::write(descriptor, block.constData(), size_t(block.size()))) > 0;)
            size += n;
        const off_t page = ::sysconf(_SC_PAGESIZE);
        ASSERT_EQ(::ftruncate(descriptor, size / page * page - page), 0);
        ::close(descriptor);
        struct statvfs space {};
        ASSERT_EQ(::statvfs(QFile::encodeName(disk).constData(), &space), 0);
        ASSERT_LT(space.f_bavail * space.f_frsize, 2 * oldBytes.size());

        EXPECT_FALSE(large->OnSaveDocument(target));
        EXPECT_EQ(LastMessage(), "Disk full while accessing " + QDir::toNativeSeparators(target) + ".");
        EXPECT_EQ(ReadRaw(target), oldBytes);
        EXPECT_EQ(Entries(disk), (QStringList{"filler", "suite.qv3"}));
    });
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kCannotMount) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
        return;
    }

    // Without the right to mount, the file layer's writes go to a device that is always full.
    ASSERT_TRUE(old->OnSaveDocument(target));
    const QByteArray oldBytes = ReadRaw(target);
    FullDiskMirror file;
    ASSERT_TRUE(file.Open(target, kSaveFlags));
    try {
        Archive ar(file, Archive::Mode::Store);
        large->Serialize(ar);
        file.Close();
        FAIL() << "the full disk went unnoticed";
    } catch (const FileException& e) {
        EXPECT_EQ(e.GetCause(), FileException::Cause::DiskFull);
    }
    file.Abort();
    EXPECT_EQ(ReadRaw(target), oldBytes);
    EXPECT_EQ(Entries(disk), QStringList{"suite.qv3"});
}

TEST_F(DocumentSaving, WhatTheUserMayNotWriteIsRefusedAndStays)
{
    // Checked by the permission bits, so that the refusal holds for a privileged user too.
    struct Case {
        const char* name;
        mode_t fileMode;
        mode_t folderMode;
        bool folderDenied;  // else the file
    };
    const Case cases[] = {
        {"read-only file", 0444, 0755, false},
        {"writable file in a read-only folder", 0644, 0555, true},
    };
    const std::unique_ptr<CVelmaroDoc> old = Document(100, 1);
    const std::unique_ptr<CVelmaroDoc> edited = Document(100, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = Path(c.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = QDir(folder).filePath("suite.qv3");
        ASSERT_TRUE(old->OnSaveDocument(target));
        const QByteArray oldBytes = ReadRaw(target);
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), c.fileMode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);

        EXPECT_FALSE(edited->OnSaveDocument(target));
        EXPECT_EQ(LastMessage(),
                  "Access to " + QDir::toNativeSeparators(c.folderDenied ? folder : target) + " was denied.");
        EXPECT_EQ(ReadRaw(target), oldBytes);
        EXPECT_EQ(ModeOf(target), c.fileMode);
        EXPECT_EQ(Entries(folder), QStringList{"suite.qv3"});

        // Save As to another name, where files may be added, still works.
        const QString other = c.folderDenied ? Path("elsewhere.qv3") : QDir(folder).filePath("copy.qv3");
        EXPECT_TRUE(edited->OnSaveDocument(other));
        EXPECT_EQ(ReadRaw(target), oldBytes);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }
}

// A file that another user owns and lets everyone write: a new file in its place would belong to
// the saving user, so the save is refused, saying why, and offers another name. Checked as a second
// user in a child process, which only a privileged user can become.
TEST_F(DocumentSaving, AFileOfAnotherUserIsNotReplacedAndAnotherNameIsOffered)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "becoming a second user needs a privileged user";
    constexpr uid_t kOtherUser = 65534;
    const std::unique_ptr<CVelmaroDoc> old = Document(100, 1);
    const std::unique_ptr<CVelmaroDoc> edited = Document(100, 2);
    const QString folder = Path("shared");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = QDir(folder).filePath("suite.qv3");
    ASSERT_TRUE(old->OnSaveDocument(target));
    const QByteArray oldBytes = ReadRaw(target);
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0666), 0);

    const int status = InChild([&] {
        ASSERT_EQ(::setgid(kOtherUser), 0);
        ASSERT_EQ(::setuid(kOtherUser), 0);
        const QString told = QDir::toNativeSeparators(target)
                             + " belongs to another user: its owner could not be kept, so the file was not replaced.\n"
                               "Save the document under another name?";
        const struct {
            MessageAnswer answer;
            CVelmaroDoc::SaveResult result;
        } answers[] = {{MessageAnswer::Yes, CVelmaroDoc::SaveResult::NeedsName},
                       {MessageAnswer::No, CVelmaroDoc::SaveResult::Failed}};
        for (const auto& a : answers) {
            m_messages->messages.clear();
            m_messages->QueueAnswer(a.answer);
            EXPECT_EQ(edited->SaveDocument(target), a.result);
            ASSERT_EQ(m_messages->messages.size(), 1u);
            EXPECT_EQ(m_messages->messages[0].text, told);
            EXPECT_EQ(m_messages->messages[0].buttons, MessageButtons::YesNo);
            EXPECT_EQ(ReadRaw(target), oldBytes);
            EXPECT_EQ(Entries(folder), QStringList{"suite.qv3"}) << "nothing was written";
        }
        // Under another name the user's own file is made.
        EXPECT_EQ(edited->SaveDocument(QDir(folder).filePath("mine.qv3")), CVelmaroDoc::SaveResult::Saved);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    EXPECT_EQ(ReadRaw(target), oldBytes);
}

TEST_F(DocumentSaving, AFileSizeLimitFailsTheWriteAndTheProgramStays)
{
    const std::unique_ptr<CVelmaroDoc> old = Document(100, 1);
    const std::unique_ptr<CVelmaroDoc> large = Document(64000, 2);
    const QString target = Path("suite.qv3");
    ASSERT_TRUE(old->OnSaveDocument(target));
    const QByteArray oldBytes = ReadRaw(target);

    for (const QString& name : {QStringLiteral("suite.qv3"), QStringLiteral("new.qv3")}) {
        SCOPED_TRACE(name.toStdString());
        // The signal's default action ends a process that writes past its limit.
        const int status = InChild([&] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            const rlim_t unlimited = limit.rlim_cur;
            limit.rlim_cur = 16 * 1024;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const bool saved = large->OnSaveDocument(Path(name));
            limit.rlim_cur = unlimited;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            EXPECT_FALSE(saved);
            EXPECT_EQ(LastMessage(), "The file " + QDir::toNativeSeparators(Path(name))
                                         + " would exceed the largest file size allowed.");
        });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
        EXPECT_EQ(ReadRaw(target), oldBytes);
        EXPECT_EQ(Entries(m_dir.path()), QStringList{"suite.qv3"}) << "the failed save left a file";
    }
}

TEST_F(DocumentSaving, TheNextSaveRemovesWhatAKilledSaveLeft)
{
    const std::unique_ptr<CVelmaroDoc> doc = Document(64000, 2);
    const QString target = Path("suite.qv3");
    ASSERT_TRUE(doc->OnSaveDocument(target));
    const int status = InChild([&] {
        CGzipMirrorFile file;
        ASSERT_TRUE(file.Open(target, kSaveFlags));
        Archive ar(file, Archive::Mode::Store);
        doc->Serialize(ar);
        file.Flush();
        ::kill(::getpid(), SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QStringList left = Entries(m_dir.path());
    left.removeOne("suite.qv3");
    ASSERT_EQ(left.size(), 1);
    const QString leftMirror = left.front();
    ASSERT_TRUE(leftMirror.startsWith(CGzipMirrorFile::kMirrorPrefix));

    // The name tells the machine and the process: a mirror of a process that still runs, or of
    // another machine sharing the folder, may belong to a save under way and stays.
    const QStringList parts = leftMirror.mid(CGzipMirrorFile::kMirrorPrefix.size()).split(u'-');
    ASSERT_GE(parts.size(), 3);
    const QString host = parts.mid(0, parts.size() - 2).join(u'-');
    const QString running = CGzipMirrorFile::kMirrorPrefix + host + QStringLiteral("-%1-1").arg(::getppid());
    const QString elsewhere = CGzipMirrorFile::kMirrorPrefix + QStringLiteral("elsewhere-%1-1").arg(parts.at(parts.size() - 2));
    for (const QString& name : {running, elsewhere})
        QFile(Path(name)).open(QIODevice::WriteOnly);

    EXPECT_TRUE(doc->OnSaveDocument(Path("another.qv3")));
    QStringList expected{running, elsewhere, "another.qv3", "suite.qv3"};
    expected.sort();
    EXPECT_EQ(Entries(m_dir.path()), expected);
}

TEST_F(DocumentSaving, ASectionAtTheMeasureLimitReopensAndTakesNoMore)
{
    const std::unique_ptr<CVelmaroDoc> doc = Document(0, 1);
    CPiece& section = *doc->GetCurrentSection();
    while (section.GetLastBarIndex() + 1 < CPiece::kMaxBars)
        ASSERT_NE(section.AppendBar(), nullptr);
    EXPECT_EQ(section.AppendBar(), nullptr);
    EXPECT_EQ(section.InsertBar(0), nullptr);
    section.SelectBar(0);
    section.GetCurrentBar().AppendBlankColumn();
    EXPECT_FALSE(section.SplitBar(0, 1, false));
    EXPECT_EQ(LastMessage(), "A section can hold at most 32768 measures.");
    EXPECT_EQ(section.GetLastBarIndex() + 1, CPiece::kMaxBars);

    const QString path = Path("long.qv3");
    ASSERT_TRUE(doc->OnSaveDocument(path));
    CVelmaroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.GetSection(0).GetLastBarIndex() + 1, CPiece::kMaxBars);
}

TEST_F(DocumentSaving, AMeasureOfTooManyColumnsIsNeitherMadeNorSaved)
{
    const std::unique_ptr<CVelmaroDoc> doc = Document(0, 1);
    doc->AddSection();
    CPiece& section = doc->GetSection(1);
    section.AppendBar();
    for (int i = 0; i < 2; ++i) {
        CBar& bar = *section.SelectBar(i);
        while (bar.GetColumnCount() <= CBar::kMaxColumns / 2)
            bar.AppendBlankColumn();
    }
    EXPECT_FALSE(section.JoinBarToLeft(1, false));
    EXPECT_EQ(LastMessage(), "A measure can hold at most 32768 columns.");
    EXPECT_EQ(section.GetLastBarIndex(), 1);

    // A bar that grew past the limit anyway is not written: the old file stays.
    const QString path = Path("suite.qv3");
    ASSERT_TRUE(Document(100, 2)->OnSaveDocument(path));
    const QByteArray oldBytes = ReadRaw(path);
    while (section.SelectBar(0)->GetColumnCount() <= CBar::kMaxColumns)
        section.SelectBar(0)->AppendBlankColumn();
    EXPECT_FALSE(doc->OnSaveDocument(path));
    EXPECT_EQ(LastMessage(), QDir::toNativeSeparators(path)
                                 + "\nFailed to save document.\nA measure can hold at most 32768 columns.\n"
                                   "Section 2 holds more.");
    EXPECT_EQ(ReadRaw(path), oldBytes);
    EXPECT_EQ(Entries(m_dir.path()), QStringList{"suite.qv3"});
}

} // namespace
