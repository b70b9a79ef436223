/*
 * Builds the four sections of the account tab in order and gives each row a tag that leads back to
 * its kind and list index. Each repeated group numbers its rows from its own hundred and moves to
 * a shared overflow counter when that is used up. Both the row and its lookup entry are made in
 * add, which keeps them in agreement.
 */
#include "screens/accounts/AccountPaneRows.h"

#include "model/Account.h"
#include "model/SocialService.h"

namespace {
// Tags beyond a group's hundred continue from here, apart from every group's own range.
constexpr int kOverflowTags = 10000;
}  // namespace

AccountPaneRows::AccountPaneRows(const QString& username,
                                 const QList<std::shared_ptr<SocialService>>& social,
                                 const QList<std::shared_ptr<Account>>& editableAccounts,
                                 const QList<std::shared_ptr<Account>>& accounts) {
    int overflow = kOverflowTags;
    QList<EditorRow> mirvo;
    int tag = kCredentialsTag;
    add(mirvo, EditorRow::summary(qtTrId("Credentials"), username), Credentials, 0, tag);
    m_sections.append({qtTrId("Mirvo"), mirvo});

    QList<EditorRow> networks;
    tag = 301;
    for (int i = 0; i < social.size(); ++i) {
        // Chosen anew for each row. The first 99 networks get 301 to 399, the next gets 10000, so
        // 400 stays free for the add row. The reference lets add advance whichever counter was
        // picked.
        int& next = tag < 400 ? tag : overflow;
        add(networks, EditorRow::summary(social[i]->name(), social[i]->username()), Social, i,
            next);
    }
    m_sections.append({qtTrId("Social Networks"), networks});

    QList<EditorRow> sites;
    tag = 401;
    for (int i = 0; i < editableAccounts.size(); ++i) {
        int& next = tag < 500 ? tag : overflow;
        m_editable << add(
            sites, EditorRow::summary(editableAccounts[i]->name(), editableAccounts[i]->username()),
            OperatorAccount, i, next);
    }
    int addTag = kAddAccountTag;
    // No account stands behind this row, hence index -1, and its tag is left out of m_editable so
    // it can't be deleted.
    add(sites, EditorRow::summary(qtTrId("AddNew"), QString()), AddAccount, -1, addTag);
    m_sections.append({qtTrId("OperatorsWebSites"), sites});

    QList<EditorRow> signatures;
    tag = 501;
    for (int i = 0; i < accounts.size(); ++i) {
        int& next = tag < 600 ? tag : overflow;
        add(signatures, EditorRow::summary(accounts[i]->completeNameWithoutPrefix(), QString()),
            Signature, i, next);
    }
    m_sections.append({qtTrId("Signature"), signatures});
}

int AccountPaneRows::add(QList<EditorRow>& rows, EditorRow row, Kind kind, int index,
                         int& nextTag) {
    // The counter moves on with each use, so no two rows share a tag and no lookup entry is
    // overwritten.
    const int tag = nextTag++;
    row.cellTag = tag;
    rows.append(row);
    m_targets.insert(tag, Target{kind, index});
    return tag;
}
