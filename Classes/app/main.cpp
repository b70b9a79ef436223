/*
 * Starts the program in one of three ways. With --screenshot it renders a screen to a file and
 * ends; when another client is running it hands over its URL and ends; otherwise it sets up the
 * delegate, the URL socket, the push handler and the termination hooks, launches, and enters the
 * event loop. Hooks are in place before the launch, so a signal during start-up still reaches the
 * delegate.
 */
#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "app/ScreenshotRenderer.h"
#include "app/UrlHandover.h"
#include "app/iMirvoAppDelegate.h"
#include "platform/Localizer.h"
#include "platform/Log.h"
#include "platform/PushService.h"
#include "platform/TerminationSignals.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/QtAlertPresenter.h"
#include "platform/ui/web/WebEngineView.h"

namespace {
// Written to stderr first, because exec() blocks until the box is closed. The return value is the
// exit code for main.
int stopWithMessage(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    // The message holds the database path and SQLite's own text: shown as they stand.
    QMessageBox box(QMessageBox::Critical, "Mirvo", message);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
}

// The URL the program was started with ("mirvo URL", as the desktop's scheme handler does).
QString launchUrl(const QStringList& arguments) {
    // mid(1) skips the program name. The first match wins, in whatever case the scheme is written.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith("mirvo:", Qt::CaseInsensitive)) {
            return argument;
        }
    }
    return QString();
}
}  // namespace

int main(int argc, char** argv) {
    // `mirvo --screenshot NAME FILE.png` draws a screen offscreen and ends.
    const bool screenshot = argc >= 4 && QString::fromLocal8Bit(argv[1]) == "--screenshot";
    if (screenshot) {
        // Qt picks its platform plugin while constructing QApplication, so the variable must be
        // set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Only before the application object does the web engine read it.
    const bool sandboxOff = WebEngineView::prepareEnvironment();
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Mirvo");
    QApplication::setApplicationName("mirvo");
    Localizer::installTranslators();
    if (sandboxOff) {
        Log::line(
            "Running as root: the web engine's sandbox is off (QTWEBENGINE_DISABLE_SANDBOX=1)");
    }
    WebEngineView::install();

    if (screenshot) {
        QString error;
        if (!ScreenshotRenderer::render(QApplication::arguments().at(2),
                                        QApplication::arguments().at(3), &error)) {
            std::fprintf(stderr, "mirvo --screenshot: %s\n", error.toUtf8().constData());
            return 1;
        }
        return 0;
    }

    const QString url = launchUrl(QApplication::arguments());
    // Runs for an empty URL too, so a plain second start also ends here, before it opens the
    // database.
    if (UrlHandover::handToRunningClient(url)) {
        Log::line(url.isEmpty() ? QString("Mirvo is running already")
                                : QString("Mirvo is running already; the URL was handed to it"));
        return 0;
    }

    // Declared before the delegate, so it is destroyed after it.
    QtAlertPresenter alertPresenter;
    AlertPresenter::setCurrent(&alertPresenter);

    iMirvoAppDelegate delegate;
    UrlHandover handover;
    // The result is not needed: without the socket the program runs on, and listen() has logged
    // why.
    handover.listen();
    QObject::connect(&handover, &UrlHandover::urlReceived, &delegate,
                     [&delegate](const QString& received) { delegate.handleOpenURL(received); });
    PushService::current()->setHandler(&delegate);

    const auto terminate = [&delegate]() {
        delegate.applicationWillTerminate();
        QApplication::quit();
    };
    TerminationSignals::install([terminate](int) { terminate(); });
    QObject::connect(&application, &QApplication::aboutToQuit, &delegate,
                     [&delegate]() { delegate.applicationWillTerminate(); });

    LaunchOptions options;
    options.url = url;
    if (!delegate.didFinishLaunchingWithOptions(options)) {
        return stopWithMessage(delegate.startupFailure());
    }
    alertPresenter.setWindow(delegate.window());
    // setWindow already connected closing to the delegate's own ending; this connection adds
    // quit(), and the delegate's flag absorbs the repeated call.
    QObject::connect(delegate.window(), &PhoneWindow::closing, &delegate, terminate);

    const int result = application.exec();
    // The delegate is a local of main, so the service must let go of it before it is destroyed.
    PushService::current()->setHandler(nullptr);
    TerminationSignals::uninstall();
    return result;
}
