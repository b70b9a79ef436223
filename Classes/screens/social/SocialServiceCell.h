#pragma once

#include "model/SocialService.h"
#include "platform/ui/TableViewCell.h"

class ImageView;
class Label;
class Switch;

// A row of the social-network tables: the network's icon and name, and on the activation page
// its switch, on the results page its outcome.
class SocialServiceCell : public TableViewCell {
    Q_OBJECT
public:
    enum Kind { ListRow, ActivationRow, ResultRow };
    static constexpr int kIconTag = 100;
    static constexpr int kNameTag = 101;
    static constexpr int kExtraTag = 102;

    SocialServiceCell(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    ImageView* icon() const { return m_icon; }
    Label* nameLabel() const { return m_name; }
    Switch* activeSwitch() const { return m_switch; }
    Label* resultLabel() const { return m_result; }

    void setService(const SocialService& service);
    void setResult(bool ok);

    static QString iconName(int socialId);

    void layoutSubviews() override;

private:
    Kind m_kind;
    ImageView* m_icon = nullptr;
    Label* m_name = nullptr;
    Switch* m_switch = nullptr;
    Label* m_result = nullptr;
};
