#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>

#include "platform/Log.h"
#include "storage/MigrationManager.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"

namespace {
int stopWithMessage(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    QMessageBox::critical(nullptr, "Mirvo", message);
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Mirvo");
    QApplication::setApplicationName("mirvo");

    Log::line("Log started...");
    const SQLite::InitResult database = SQLite::initDatabase();
    if (!database.ok) {
        return stopWithMessage(database.message);
    }
    SettingsManager::importPreferences();
    if (MigrationManager::isNeeded()) {
        MigrationManager::migrateFromPreviousVersion();
    }

    QWidget window;
    window.setWindowTitle("Mirvo");
    window.setFixedSize(320, 480);
    window.show();
    return application.exec();
}
