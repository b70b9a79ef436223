#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// A button of the navigation bar: a title, a system kind (drawn and titled by the platform) or
// a view of the screen's own. Screens answer `triggered` with their shared button action.
class BarButtonItem : public QObject {
    Q_OBJECT
public:
    enum SystemItem {
        SystemItemNone = -1,
        SystemItemDone = 0,
        SystemItemCancel = 1,
        SystemItemEdit = 2,
        SystemItemSave = 3,
        SystemItemAdd = 4,
        SystemItemCompose = 7,
        SystemItemReply = 8,
        SystemItemAction = 9,
        SystemItemRefresh = 13,
        SystemItemStop = 14,
        SystemItemCamera = 15,
        SystemItemTrash = 16,
    };
    enum Style { StylePlain = 0, StyleBordered = 1, StyleDone = 2 };

    explicit BarButtonItem(const QString& title, Style style = StyleBordered,
                           QObject* parent = nullptr);
    explicit BarButtonItem(SystemItem item, QObject* parent = nullptr);
    // The item shows the view and owns it.
    explicit BarButtonItem(QWidget* customView, QObject* parent = nullptr);
    ~BarButtonItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    Style style() const { return m_style; }
    void setStyle(Style style);
    SystemItem systemItem() const { return m_systemItem; }
    QWidget* customView() const { return m_customView; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The title to show: the item's own, or the platform's for a system kind.
    QString displayTitle() const;

    // What a tap does (also used by tests).
    void trigger();

signals:
    void triggered(BarButtonItem* item);
    void changed();

private:
    QString m_title;
    Style m_style = StyleBordered;
    SystemItem m_systemItem = SystemItemNone;
    QPointer<QWidget> m_customView;
    bool m_enabled = true;
    int m_tag = 0;
};
