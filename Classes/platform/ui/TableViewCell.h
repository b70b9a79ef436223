#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "platform/ui/ImageView.h"

// A row of a table: an image, a text and a detail text laid out by its style, an accessory on
// the right, a selected look, and in editing mode the delete control on the left.
class TableViewCell : public QWidget {
    Q_OBJECT
public:
    enum Style { StyleDefault, StyleValue1, StyleValue2, StyleSubtitle };
    enum Accessory {
        AccessoryNone,
        AccessoryDisclosureIndicator,
        AccessoryDetailDisclosureButton,
        AccessoryCheckmark
    };
    enum SelectionStyle { SelectionStyleNone, SelectionStyleBlue, SelectionStyleGray };

    explicit TableViewCell(Style style = StyleDefault, const QString& reuseIdentifier = QString(),
                           QWidget* parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    QWidget* contentView() const { return m_content; }
    QLabel* textLabel() const { return m_text; }
    QLabel* detailTextLabel() const { return m_detail; }
    ImageView* imageView() const { return m_image; }

    Accessory accessoryType() const { return m_accessory; }
    void setAccessoryType(Accessory accessory);
    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style) { m_selectionStyle = style; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isEditing() const { return m_editing; }
    void setEditing(bool editing);
    // The red "Delete" button of a row whose delete control was tapped.
    bool isShowingDeleteConfirmation() const;
    void setShowingDeleteConfirmation(bool showing);
    QPushButton* deleteControl() const { return m_deleteControl; }
    QPushButton* deleteButton() const { return m_deleteButton; }
    QPushButton* accessoryButton() const { return m_accessoryButton; }

    // The line under the row (plain tables); invalid for none.
    void setSeparatorColor(const QColor& color) {
        m_separator = color;
        update();
    }

    // Called before a reused cell is handed out again.
    virtual void prepareForReuse();
    virtual void layoutSubviews();

signals:
    void deleteConfirmed();
    void accessoryTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Style m_style;
    QString m_reuseIdentifier;
    QWidget* m_content = nullptr;
    QLabel* m_text = nullptr;
    QLabel* m_detail = nullptr;
    ImageView* m_image = nullptr;
    Accessory m_accessory = AccessoryNone;
    SelectionStyle m_selectionStyle = SelectionStyleBlue;
    bool m_selected = false;
    bool m_editing = false;
    QPushButton* m_deleteControl = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_accessoryButton = nullptr;
    QColor m_separator;
};
