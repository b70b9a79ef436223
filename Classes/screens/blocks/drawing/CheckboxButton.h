#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A checkbox drawn with the images "check0.png" (off) and "check1.png" (on); a touch that
// ends on it toggles it. Kept for interface files that name it; no screen makes one.
class CheckboxButton : public QWidget {
    Q_OBJECT
public:
    explicit CheckboxButton(const QRect& frame = QRect(), QWidget* parent = nullptr);

    bool checked() const { return m_checked; }
    // The image changes only when the value does.
    void setChecked(bool checked);
    void checkButton();
    static void checkboxTouched(CheckboxButton* sender);

    // The image shown now, by its name.
    QString imageName() const { return m_imageName; }

signals:
    void checkedChanged(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setImage(const QString& name);

    bool m_checked = false;
    bool m_pressed = false;
    QString m_imageName;
    QPixmap m_image;
};
