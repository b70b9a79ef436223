/*
 * Lays the sign-up form out in a two-column grid as it is constructed, so the controls exist
 * before a wizard is attached. Handing over a wizard then has it set the fields up at once;
 * handing over null just drops the old one.
 */
#include "screens/setup/WizardSignupSeam.h"

#include <QGridLayout>
#include <QPushButton>

#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/setup/WizardController.h"
#include "screens/setup/WizardPageLayout.h"

WizardSignupSeam::WizardSignupSeam(QWidget* parent) : QWidget(parent) {
    setObjectName("signupForm");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(10);
    struct Row {
        const char* key;
        int tag;
    };
    const Row rows[] = {
        {"WizardFormUsername", 104}, {"WizardFormPhone", 119}, {"WizardFormEmail", 112}};
    int line = 0;
    for (const Row& row : rows) {
        auto* label = new Label(qtTrId(row.key), this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, line, 0);
        TextField* field = WizardPageLayout::field(row.tag, row.key, this);
        field->setPlaceholderText(QString());
        grid->addWidget(field, line, 1);
        ++line;
    }
    const Row terms[] = {{"WizardFormTerms", 113}, {"WizardFormPrivacy", 114}};
    for (const Row& row : terms) {
        auto* label = new Label(qtTrId(row.key), this);
        label->setWordWrap(true);
        grid->addWidget(label, line, 0);
        auto* onOff = new Switch(this);
        onOff->setObjectName(QString("switch%1").arg(row.tag));
        ViewTag::set(onOff, row.tag);
        grid->addWidget(onOff, line, 1, Qt::AlignRight);
        ++line;
        // The button's tag is derived from the switch's: 113 gives 115 and 114 gives 116, so
        // renumbering a switch moves its button too.
        QPushButton* read = WizardPageLayout::button("WizardFormRead", row.tag + 2, this);
        grid->addWidget(read, line, 0);
        ++line;
    }
}

void WizardSignupSeam::setParentWizardController(WizardController* wizard) {
    m_wizard = wizard;
    if (m_wizard != nullptr) {
        m_wizard->loadSignupDelegates(this);
    }
}
