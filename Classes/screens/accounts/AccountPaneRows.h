#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

#include "screens/blocks/editor/EditorRow.h"

class Account;
class SocialService;

// The account tab's content: the service credentials, the social networks, the operator-site
// accounts with a row to add one, and a signature row per account. Every row's tag maps to
// what it stands for through a table built with the rows, so no list length can run one
// group's tags into the next.
class AccountPaneRows {
public:
    enum Kind { None, Credentials, Social, OperatorAccount, AddAccount, Signature };
    struct Target {
        Kind kind = None;
        int index = -1;
    };

    static constexpr int kCredentialsTag = 201;
    static constexpr int kAddAccountTag = 400;

    AccountPaneRows(const QString& username, const QList<std::shared_ptr<SocialService>>& social,
                    const QList<std::shared_ptr<Account>>& editableAccounts,
                    const QList<std::shared_ptr<Account>>& accounts);

    const QList<EditorSection>& sections() const { return m_sections; }
    // The operator-site account rows, the only ones a swipe may delete.
    const QList<int>& editableCellList() const { return m_editable; }
    Target target(int cellTag) const { return m_targets.value(cellTag); }

private:
    int add(QList<EditorRow>& rows, EditorRow row, Kind kind, int index, int& nextTag);

    QList<EditorSection> m_sections;
    QList<int> m_editable;
    QHash<int, Target> m_targets;
};
