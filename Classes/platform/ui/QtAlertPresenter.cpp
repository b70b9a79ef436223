#include "platform/ui/QtAlertPresenter.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "platform/ActionSheetHandle.h"
#include "platform/AlertViewHandle.h"

namespace {
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setText(text);
    return label;
}

// A button shows its title as it stands: "&" would otherwise become a shortcut marker.
QString buttonText(QString title) {
    return title.replace('&', "&&");
}
}  // namespace

QtAlertPresenter::QtAlertPresenter(QObject* parent) : QObject(parent) {}

QWidget* QtAlertPresenter::defaultAnchor() const {
    if (m_window) {
        for (QObject* child : m_window->children()) {
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
                return widget;
            }
        }
        return m_window;
    }
    return QApplication::activeWindow();
}

QDialog* QtAlertPresenter::makeDialog(AlertPresentation* presentation, QWidget* parent,
                                      bool stacked) {
    auto* dialog = new QDialog(parent ? parent->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(presentation->isActionSheet() ? "actionSheet" : "alertView");
    auto* layout = new QVBoxLayout(dialog);
    if (!presentation->title().isEmpty()) {
        QLabel* title = plainLabel(presentation->title(), dialog);
        title->setObjectName("alertTitle");
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addWidget(title);
    }
    if (!presentation->message().isEmpty()) {
        QLabel* message = plainLabel(presentation->message(), dialog);
        message->setObjectName("alertMessage");
        layout->addWidget(message);
    }
    QBoxLayout* buttons = stacked ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                  : static_cast<QBoxLayout*>(new QHBoxLayout);
    layout->addLayout(buttons);
    QPointer<AlertPresentation> guarded(presentation);
    for (int index = 0; index < presentation->numberOfButtons(); ++index) {
        auto* button = new QPushButton(buttonText(presentation->buttonTitles().at(index)), dialog);
        button->setObjectName(QString("alertButton%1").arg(index));
        button->setAutoDefault(false);
        if (index == presentation->destructiveButtonIndex()) {
            button->setStyleSheet("color: #c0141c;");
        }
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, presentation,
                [guarded, index] { guarded->clickButtonAtIndex(index); });
    }
    const auto closeDialog = [dialog] {
        if (dialog->isVisible()) {
            dialog->accept();
        }
    };
    connect(presentation, &AlertPresentation::answeredWithButtonIndex, dialog, closeDialog);
    connect(presentation, &QObject::destroyed, dialog, closeDialog);
    connect(dialog, &QDialog::rejected, presentation, [guarded] {
        if (guarded) {
            guarded->clickButtonAtIndex(guarded->dismissalButtonIndex());
        }
    });
    return dialog;
}

void QtAlertPresenter::showAlertView(AlertViewHandle* alertView) {
    QWidget* anchor = defaultAnchor();
    QDialog* dialog = makeDialog(alertView, anchor, alertView->numberOfButtons() > 2);
    dialog->open();
}

void QtAlertPresenter::showActionSheet(ActionSheetHandle* actionSheet) {
    QWidget* anchor = qobject_cast<QWidget*>(actionSheet->view());
    if (!anchor) {
        anchor = defaultAnchor();
    }
    QDialog* dialog = makeDialog(actionSheet, anchor, true);
    if (anchor) {
        // A sheet rises from the bottom edge of the view it belongs to.
        dialog->adjustSize();
        const QWidget* window = anchor->window();
        const QPoint bottomLeft = anchor->mapToGlobal(QPoint(0, anchor->height()));
        dialog->resize(window->width(), dialog->sizeHint().height());
        dialog->move(window->mapToGlobal(QPoint(0, 0)).x(), bottomLeft.y() - dialog->height());
    }
    dialog->open();
}
