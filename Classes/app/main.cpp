#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>

#include "platform/Localizer.h"
#include "platform/Log.h"
#include "platform/ui/QtAlertPresenter.h"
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
    Localizer::installTranslators();

    // Alerts appear as dialogs over the window; tests keep the headless presenter instead.
    QtAlertPresenter alertPresenter;
    AlertPresenter::setCurrent(&alertPresenter);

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
    alertPresenter.setWindow(&window);
    window.show();
    return application.exec();
}
