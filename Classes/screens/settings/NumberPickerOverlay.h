#pragma once

#include <QPointer>
#include <QWidget>

// A clear view over the screen behind a number picker: a touch ending on it asks the parent
// controller to hide the picker ("hideNumberPicker", when the parent has one).
class NumberPickerOverlay : public QWidget {
    Q_OBJECT
public:
    explicit NumberPickerOverlay(QWidget* parent = nullptr);

    QObject* parentController() const { return m_parentController; }
    void setParentController(QObject* controller) { m_parentController = controller; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<QObject> m_parentController;
};
