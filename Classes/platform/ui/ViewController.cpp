/*
 * Builds a screen's view on first request and decides when the screen deletes itself. Deletion
 * depends on m_leftStack and on work in flight, which is either the count kept by beginWork() and
 * endWork() or a living object given to keepAliveWhile(). Leaving the stack, ending counted work
 * and the destruction of a watched object each lead to deleteWhenIdle(), which weighs both.
 */
#include "platform/ui/ViewController.h"

#include <QTimer>

#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"

ViewController::ViewController(const QString& nibName, QObject* parent)
    : QObject(parent), m_nibName(nibName) {}

ViewController::~ViewController() {
    // m_view is a QPointer, so a view already deleted with its parent widget reads as null and is
    // not deleted twice.
    delete m_view;
}

QWidget* ViewController::view() {
    // The flag keeps a loadView() that calls view() from loading again; such a call gets what
    // m_view holds so far, which may be null.
    if (m_view == nullptr && !m_loadingView) {
        m_loadingView = true;
        loadView();
        // An override of loadView() may set no view, yet viewDidLoad() must find one.
        if (m_view == nullptr) {
            setView(new QWidget);
        }
        m_loadingView = false;
        viewDidLoad();
    }
    return m_view;
}

void ViewController::setView(QWidget* view) {
    if (m_view == view) {
        return;
    }
    QWidget* old = m_view;
    m_view = view;
    // A new view that wraps the old one (a scroll view around it) keeps it.
    if (old != nullptr && (view == nullptr || !view->isAncestorOf(old))) {
        old->deleteLater();
    }
}

void ViewController::loadView() {
    auto* plain = new QWidget;
    plain->resize(320, 416);
    setView(plain);
}

QString ViewController::title() const {
    // Reading the title does not create the item; navigationItem(), and so setTitle(), does.
    return m_navigationItem == nullptr ? QString() : m_navigationItem->title();
}

void ViewController::setTitle(const QString& title) {
    navigationItem()->setTitle(title);
}

NavigationItem* ViewController::navigationItem() {
    if (m_navigationItem == nullptr) {
        m_navigationItem = new NavigationItem(this);
    }
    return m_navigationItem;
}

int ViewController::interfaceOrientation() const {
    return PhoneWindow::currentOrientation();
}

bool ViewController::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation == InterfaceOrientationPortrait;
}

NavigationController* ViewController::navigationController() const {
    return m_navigationController;
}

void ViewController::setNavigationController(NavigationController* controller) {
    m_navigationController = controller;
}

void ViewController::beginWork() {
    ++m_workCount;
}

void ViewController::endWork() {
    // A surplus call must not take the count to -1, or the next beginWork() would only reach 0 and
    // its work would go unseen.
    if (m_workCount > 0) {
        --m_workCount;
    }
    deleteWhenIdle();
}

void ViewController::keepAliveWhile(QObject* work) {
    if (work == nullptr) {
        return;
    }
    m_work.append(work);
    connect(work, &QObject::destroyed, this, [this]() {
        // Queued so that the work's own last callback into this screen has returned.
        QMetaObject::invokeMethod(
            this, [this]() { deleteWhenIdle(); }, Qt::QueuedConnection);
    });
}

bool ViewController::hasWorkInFlight() const {
    if (m_workCount > 0) {
        return true;
    }
    for (const QPointer<QObject>& work : m_work) {
        if (work != nullptr) {
            return true;
        }
    }
    return false;
}

void ViewController::leftNavigationStack() {
    // Set before deleteWhenIdle(), which returns early without it.
    m_leftStack = true;
    m_navigationController = nullptr;
    deleteWhenIdle();
}

void ViewController::returnedToNavigationStack() {
    m_leftStack = false;
}

void ViewController::deleteWhenIdle() {
    // Drops the entries whose objects are gone; their QPointers have turned null.
    m_work.removeAll(QPointer<QObject>());
    if (!m_leftStack || hasWorkInFlight()) {
        return;
    }
    // Hidden now, since the deletion waits for a later turn of the event loop.
    if (m_view != nullptr) {
        m_view->hide();
    }
    // Looked at again on the next turn: a screen pushed back in the meantime stays.
    QTimer::singleShot(0, this, [this]() {
        // Work begun in the meantime keeps the screen too, and its end calls deleteWhenIdle()
        // again.
        if (m_leftStack && !hasWorkInFlight()) {
            deleteLater();
        }
    });
}
