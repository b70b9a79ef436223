/*
 * Draws the account strip and sends touches on its button or its surface through buttonTouched to
 * the owner, which shows the picker. Once disabled, the strip ignores both ways, and nothing here
 * enables it again.
 */
#include "screens/conversation/ConversationAccountView.h"

ConversationAccountView::ConversationAccountView(QWidget* parent) : TouchView(parent) {
    setObjectName("accountView");
    // A QWidget subclass needs this attribute for its style sheet background to be painted.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        "#accountView { background: rgba(230, 234, 240, 235); "
        "border-bottom: 1px solid #b4bac4; }");
    m_accountLbl = new QLabel(this);
    // Markup characters in an account name appear as typed.
    m_accountLbl->setTextFormat(Qt::PlainText);
    m_accountLbl->setStyleSheet("color: #223; font-size: 13px; background: transparent;");
    m_accountLbl->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectAccountBtn = new QPushButton(QStringLiteral("\u25BE"), this);
    m_selectAccountBtn->setObjectName("selectAccountBtn");
    m_selectAccountBtn->setFlat(true);
    connect(m_selectAccountBtn, &QPushButton::clicked, this, [this] { buttonTouched(); });
}

void ConversationAccountView::setAccount(const QString& name) {
    m_accountLbl->setText(name);
}

void ConversationAccountView::disable() {
    m_disabled = true;
    m_selectAccountBtn->setEnabled(false);
}

void ConversationAccountView::buttonTouched() {
    // Touches on the strip itself bypass the button, so disabling the button alone would not stop
    // them.
    if (m_disabled) {
        return;
    }
    if (ConversationAccountOwner* owner = m_parentController.get()) {
        owner->showAccountPicker();
    }
}

void ConversationAccountView::touchesEnded(const Touch&) {
    buttonTouched();
}

void ConversationAccountView::touchesCancelled() {
    buttonTouched();
}

void ConversationAccountView::resizeEvent(QResizeEvent*) {
    // At a width of 320 the label ends at 280 and the button spans 284 to 316.
    m_accountLbl->setGeometry(10, 0, width() - 50, height());
    m_selectAccountBtn->setGeometry(width() - 36, 0, 32, height());
}
