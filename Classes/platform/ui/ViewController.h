#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/ui/NavigationItem.h"

class NavigationController;

// A screen. Its view is made on first use (viewDidLoad runs then, not at construction), and the
// navigation controller calls the appear and disappear steps around each change of the top
// screen. A screen that has left the navigation stack is deleted once nothing it waits for is in
// flight: until then it keeps getting the callbacks of its requests and alerts.
class ViewController : public QObject {
    Q_OBJECT
public:
    // nibName: the interface-file name the screen was made by (empty when made in code).
    explicit ViewController(const QString& nibName = QString(), QObject* parent = nullptr);
    ~ViewController() override;

    QString nibName() const { return m_nibName; }

    QWidget* view();
    bool isViewLoaded() const { return m_view != nullptr; }
    // Replaces the view (the old one is deleted unless the new one holds it).
    void setView(QWidget* view);

    QString title() const;
    void setTitle(const QString& title);
    NavigationItem* navigationItem();
    NavigationController* navigationController() const;

    // The window's interface orientation (1 to 4).
    int interfaceOrientation() const;

    virtual void viewWillAppear(bool animated) {}
    virtual void viewDidAppear(bool animated) {}
    virtual void viewWillDisappear(bool animated) {}
    virtual void viewDidDisappear(bool animated) {}
    // The program is about to end and the drafts are about to be saved: a screen with a text the
    // user typed puts it into its draft (most screens do that only when they disappear).
    virtual void applicationWillTerminate() {}
    // Portrait only unless the screen says otherwise, as on the handset.
    virtual bool shouldAutorotateToInterfaceOrientation(int orientation);
    virtual void willRotateToInterfaceOrientation(int orientation, double duration) {}
    virtual void didRotateFromInterfaceOrientation(int fromOrientation) {}

    // Work in flight keeps a screen that has left the stack alive: a counted begin/end pair, or
    // an object (a request, an alert) for as long as it exists.
    void beginWork();
    void endWork();
    void keepAliveWhile(QObject* work);
    bool hasWorkInFlight() const;

    // Called by the navigation controller when the screen leaves the stack, and when it comes
    // back before it was deleted.
    void leftNavigationStack();
    void returnedToNavigationStack();
    bool hasLeftNavigationStack() const { return m_leftStack; }

protected:
    // Makes the view: a plain widget unless the screen builds its own.
    virtual void loadView();
    virtual void viewDidLoad() {}

private:
    friend class NavigationController;
    void setNavigationController(NavigationController* controller);
    void deleteWhenIdle();

    QString m_nibName;
    QPointer<QWidget> m_view;
    bool m_loadingView = false;
    NavigationItem* m_navigationItem = nullptr;
    QPointer<NavigationController> m_navigationController;
    int m_workCount = 0;
    QList<QPointer<QObject>> m_work;
    bool m_leftStack = false;
};
