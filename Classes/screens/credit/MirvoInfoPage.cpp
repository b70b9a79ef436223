/*
 * Shows a single scrollable label and fills it from a list of services. loadView creates the
 * label; setTiers then makes a price line of each non-null tier, joins the lines and sets them
 * into a translated text. Before the view is loaded there is no label, and text() gives an empty
 * string.
 */
#include "screens/credit/MirvoInfoPage.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "model/Service.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/ViewTag.h"

MIRVO_REGISTER_SCREEN("MirvoInfo", MirvoInfoPage)

MirvoInfoPage::MirvoInfoPage(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void MirvoInfoPage::loadView() {
    auto* root = new QWidget;
    root->setObjectName("mirvoInfo");
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, Qt::white);
    root->setPalette(palette);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(root);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text = new QLabel;
    m_text->setObjectName("text");
    // Plain text keeps the line breaks between the prices and shows markup characters in a tier's
    // name as they are.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_text->setContentsMargins(12, 12, 12, 12);
    ViewTag::set(m_text, kTextTag);
    scroll->setWidget(m_text);
    layout->addWidget(scroll);
    setView(root);
}

void MirvoInfoPage::setTiers(const QList<std::shared_ptr<Service>>& tiers) {
    // Called for its effect: the label exists only after the view has been loaded.
    view();
    QStringList prices;
    for (const std::shared_ptr<Service>& tier : tiers) {
        if (tier) {
            // Both values go in with one arg call, so a "%1" or "%2" inside a name is not replaced
            // in turn.
            prices << qtTrId("MirvoInfoPrice").arg(tier->name(), QString::number(tier->cost()));
        }
    }
    m_text->setText(qtTrId("MirvoInfoText").arg(prices.join('\n')));
}

QString MirvoInfoPage::text() const {
    return m_text ? m_text->text() : QString();
}
