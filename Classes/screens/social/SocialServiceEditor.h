#pragma once

#include <QPointer>

#include "model/SocialService.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/editor/EditorSelectionDelegate.h"

class MirvoEditorTable;
class TextField;

// The login of one social network, stored each time the editor is left. A network that needs
// a login and is left with a field empty loses both fields and is switched off; one that needs
// no login keeps its switch whatever the fields hold. Made without a network, it edits the
// Twitter login, which is what the composer and the conversation open it for.
class SocialServiceEditor : public ViewController,
                            public EditorSelectionDelegate,
                            public TextFieldDelegate {
    Q_OBJECT
public:
    static constexpr int kUsernameTag = 201;
    static constexpr int kPasswordTag = 202;
    static constexpr int kNetworkCellTag = 301;
    static constexpr int kUsernameCellTag = 302;
    static constexpr int kPasswordCellTag = 303;

    explicit SocialServiceEditor(const QString& nibName = QStringLiteral("SocialServiceEditor"),
                                 QObject* parent = nullptr);
    ~SocialServiceEditor() override;

    // The editor that the composer and the conversation open for a message to the tracking
    // number: the network's login, switched on once both fields are filled.
    static ViewController* createForTracking(const SocialServicePtr& service);

    SocialServicePtr service() const { return m_service; }
    void setService(const SocialServicePtr& service) { m_service = service; }
    bool activateIfConfigured() const { return m_activateIfConfigured; }
    void setActivateIfConfigured(bool activate) { m_activateIfConfigured = activate; }
    MirvoEditorTable* editorTable() const { return m_editorTable; }
    TextField* usernameField() const;
    TextField* passwordField() const;

    void buildEditorTable();
    void saveService();

    void cellSelected(int cellTag) override;
    bool textFieldShouldReturn(TextField* field) override;
    void viewWillDisappear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QWidget* makeNetworkView();

    SocialServicePtr m_service;
    MirvoEditorTable* m_editorTable = nullptr;
    bool m_activateIfConfigured = false;
    QPointer<QWidget> m_networkView;
};
