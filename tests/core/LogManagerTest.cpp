/*
 * Checks that LogManager uploads the text of an existing log and then sends standard error to the
 * same file. A sender set by the fixture takes the place of the network and keeps each address and
 * body for comparison. initLog() redirects standard error for the whole process, so the tests that
 * call it duplicate the descriptor first and put it back before they look at the results.
 */
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

#include "MirvoBuildConfig.h"
#include "managers/LogManager.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "service/RequestManager.h"

namespace {
struct Upload {
    QUrl url;
    QByteArray body;
};

class LogManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A log left by an earlier test would otherwise be uploaded or appended to.
        QFile::remove(LogManager::logPath());
        LogManager::setSender([this](const QUrl& url, const QByteArray& body) {
            uploads.append({url, body});
        });
    }
    // The sender captures the fixture, so it must be dropped before the fixture is destroyed.
    void TearDown() override { LogManager::setSender({}); }

    static void writeLog(const QByteArray& content) {
        QFile file(LogManager::logPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // A missing file and an empty one both read as an empty array.
    static QByteArray readLog() {
        QFile file(LogManager::logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QList<Upload> uploads;
};
}  // namespace

TEST_F(LogManagerTest, TheFileLivesInTheDocumentsFolderAndGoesUpLikeTheRequests) {
    EXPECT_EQ(LogManager::logPath(), Folders::documentsPath() + "/imirvo.log");
    const QUrl endpoint = LogManager::logEndpoint();
    // https, except for a loopback host (the local service has no certificate).
    EXPECT_EQ(endpoint.toString(), RequestManager::endpointUrl(MIRVO_LOG_HOST, "/log.php"));
    EXPECT_EQ(endpoint.path(), "/log.php");
    EXPECT_FALSE(endpoint.host().isEmpty());
}

TEST_F(LogManagerTest, OnlyAFileWithTextIsSentAndItIsPercentEscaped) {
    LogManager::sendLog();  // no file
    writeLog("");
    LogManager::sendLog();
    EXPECT_TRUE(uploads.isEmpty());

    // The two bytes of the accented letter become %C3%A8 and the literal percent sign becomes %25,
    // so decoding the body gives back the exact text.
    writeLog("Request: a=g&t=caff\xc3\xa8 100%\n");
    LogManager::sendLog();
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads[0].url, LogManager::logEndpoint());
    EXPECT_EQ(uploads[0].body, "Request%3A%20a%3Dg%26t%3Dcaff%C3%A8%20100%25%0A");
    EXPECT_EQ(QUrl::fromPercentEncoding(uploads[0].body), "Request: a=g&t=caff\u00e8 100%\n");
}

TEST_F(LogManagerTest, InitLogUploadsTheOldTextThenAppendsStandardErrorToTheFile) {
    writeLog("earlier run\n");
    // Text still buffered must reach the old target before the descriptor changes.
    std::fflush(stderr);
    const int savedError = ::dup(STDERR_FILENO);
    ASSERT_GE(savedError, 0);

    LogManager::initLog();
    Log::line("Log started...");
    std::fprintf(stderr, "straight to stderr\n");
    // Flushes while the descriptor still points to the log, or the line could miss the file.
    std::fflush(stderr);

    ::dup2(savedError, STDERR_FILENO);
    ::close(savedError);

    ASSERT_EQ(uploads.size(), 1);
    // Only the old text went up, so the upload read the file before the new lines were added.
    EXPECT_EQ(QUrl::fromPercentEncoding(uploads[0].body), "earlier run\n");
    EXPECT_EQ(readLog(), "earlier run\nLog started...\nstraight to stderr\n");
}

TEST_F(LogManagerTest, InitLogWithoutAFileMakesOneAndSendsNothing) {
    std::fflush(stderr);
    const int savedError = ::dup(STDERR_FILENO);
    LogManager::initLog();
    std::fprintf(stderr, "first line\n");
    std::fflush(stderr);
    ::dup2(savedError, STDERR_FILENO);
    ::close(savedError);

    EXPECT_TRUE(uploads.isEmpty());
    EXPECT_EQ(readLog(), "first line\n");
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // The new log must give the group and others neither read nor write access.
    EXPECT_FALSE(QFile::permissions(LogManager::logPath()) & others);
}
