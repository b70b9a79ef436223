#include "app/ScreenshotRenderer.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>

#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "service/RequestManager.h"
#include "storage/ContactDates.h"
#include "storage/SQLite.h"

namespace {
void settle() {
    Animator::finishAll();
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    }
}

bool save(PhoneWindow& window, const QString& file, QString* error) {
    settle();
    if (!window.grab().save(file, "PNG")) {
        *error = QString("cannot write %1").arg(file);
        return false;
    }
    return true;
}
}  // namespace

QString ScreenshotRenderer::landscapeFile(const QString& file) {
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString("png") : info.suffix();
    return info.path() + "/" + info.completeBaseName() + "-landscape." + suffix;
}

bool ScreenshotRenderer::render(const QString& screenName, const QString& file, QString* error) {
    Animator::setInstant(true);
    // Screens read the database as they load; a first run gets the shipped one as a start does.
    if (const SQLite::InitResult database = SQLite::initDatabase(); !database.ok) {
        *error = database.message;
        return false;
    }
    ContactDates::addWhereMissing();
    // What the screens ask as they load goes to the endpoints the store names, as in a run.
    RequestManager::initHosts();
    const bool written = renderScreens(screenName, file, error);
    // A run that leaves the file open-marked makes the next start check the whole file.
    SQLite::endCleanly();
    return written;
}

bool ScreenshotRenderer::renderScreens(const QString& screenName, const QString& file,
                                       QString* error) {
    const QString mainName = "UserConversationListContainer";
    ViewController* main = ScreenFactory::create(mainName);
    ViewController* screen = screenName == mainName ? nullptr : ScreenFactory::create(screenName);
    if (main == nullptr || (screenName != mainName && screen == nullptr)) {
        delete main;
        *error = QString("no screen is made from the interface file \"%1\"").arg(screenName);
        return false;
    }
    PhoneWindow window;
    auto* navigation = new NavigationController(main);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    if (screen != nullptr) {
        navigation->pushViewController(screen, false);
    }
    bool written = save(window, file, error);
    if (written && window.setOrientation(3)) {
        written = save(window, landscapeFile(file), error);
    }
    window.setRootViewController(nullptr);
    delete navigation;
    return written;
}
