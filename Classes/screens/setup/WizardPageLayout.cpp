/*
 * Makes a page from its interface name: build looks the name up in a table, colours the view and
 * lets that page's builder fill it. The button, label and field helpers give a control its
 * translated text, its tag and an object name made from the tag, so code elsewhere can find it by
 * number. The three pages with text fields go through scrollingContent and put their controls in
 * its content widget; the other three set a layout straight on the view.
 */
#include "screens/setup/WizardPageLayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/KeyboardInset.h"
#include "platform/ui/Label.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"

namespace {
constexpr int kMargin = 20;

}  // namespace

// Changes a copy of the palette and sets it back, so the other colours stay. A plain QWidget
// paints its Window colour when it fills its background, hence the flag; child widgets inherit the
// palette.
void WizardPageLayout::stylePage(QWidget* view) {
    view->setObjectName("wizardPage");
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, QColor(0xEE, 0xF3, 0xE2));
    view->setPalette(palette);
}

namespace {
void welcome(QWidget* view) {
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(kMargin, 40, kMargin, 30);
    layout->setSpacing(14);
    auto* logo = new QLabel(view);
    logo->setObjectName("logo");
    logo->setPixmap(ImageView::imageNamed("minilogo.png"));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);
    layout->addWidget(WizardPageLayout::label("WizardWelcomeTitle", 130, true, view));
    layout->addWidget(WizardPageLayout::label("WizardWelcomeText", 131, false, view));
    // Takes up the spare height, which pushes the start button to the bottom of the page.
    layout->addStretch(1);
    layout->addWidget(WizardPageLayout::button("WizardStartBtn", 101, view));
}

// A page without a button: it shows its text and the spinner, so moving on from here is up to the
// wizard.
void connectionTest(QWidget* view) {
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(kMargin, 30, kMargin, 30);
    layout->setSpacing(20);
    layout->addWidget(WizardPageLayout::label("WizardConnectionTestText", 132, false, view));
    layout->addWidget(WizardPageLayout::loadingView(view), 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

void login(QWidget* view) {
    QVBoxLayout* layout = WizardPageLayout::scrollingContent(view);
    // The layout sits on the scroll view's content, so its parent widget is that content. The
    // controls are made as children of it and scroll with it.
    QWidget* content = layout->parentWidget();
    TextField* name = WizardPageLayout::field(104, "WizardUsernamePH", content);
    TextField* password = WizardPageLayout::field(105, "WizardPasswordPH", content);
    password->setSecureTextEntry(true);
    layout->addWidget(name);
    layout->addWidget(password);
    QPushButton* loginButton = WizardPageLayout::button("WizardLoginBtn", 102, content);
    layout->addWidget(loginButton);
    // The KeyboardInset was made by scrollingContent; findChild searches the whole tree below the
    // view. While the name is typed, the password field and the login button are to stay in sight
    // too; while the password is typed, the button.
    if (auto* keyboard = view->findChild<KeyboardInset*>()) {
        keyboard->keepVisibleWhileTyping(name, {password, loginButton});
        keyboard->keepVisibleWhileTyping(password, {loginButton});
    }
    layout->addWidget(WizardPageLayout::loadingView(content), 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    layout->addWidget(WizardPageLayout::button("WizardRegisterBtn", 103, content));
    QPushButton* forgot = WizardPageLayout::button("WizardForgotPwdText", 109, content);
    forgot->setFlat(true);
    layout->addWidget(forgot);
    layout->addStretch(1);
}

void activation(QWidget* view) {
    QVBoxLayout* layout = WizardPageLayout::scrollingContent(view);
    QWidget* content = layout->parentWidget();
    layout->addWidget(WizardPageLayout::label("WizardEditPnText", 134, false, content));
    TextField* phone = WizardPageLayout::field(119, "PhoneNumber", content);
    phone->setKeyboardType(TextField::KeyboardPhonePad);
    layout->addWidget(phone);
    layout->addWidget(WizardPageLayout::label("WizardPnText", 135, false, content));
    layout->addWidget(WizardPageLayout::button("WizardSendTempPwdBtn", 120, content));
    layout->addWidget(WizardPageLayout::loadingView(content), 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

// The spinner sits between the two buttons: sending the code is above it and asking for another
// one below.
void confirmation(QWidget* view) {
    QVBoxLayout* layout = WizardPageLayout::scrollingContent(view);
    QWidget* content = layout->parentWidget();
    layout->addWidget(WizardPageLayout::label("WizardTempPwdText", 133, false, content));
    TextField* code = WizardPageLayout::field(106, "WizardInsertTempPwdPH", content);
    code->setKeyboardType(TextField::KeyboardNumberPad);
    layout->addWidget(code);
    layout->addWidget(WizardPageLayout::button("WizardSendCodeBtn", 107, content));
    layout->addWidget(WizardPageLayout::loadingView(content), 0, Qt::AlignHCenter);
    layout->addWidget(WizardPageLayout::button("WizardResendCodeBtn", 108, content));
    layout->addStretch(1);
}

void finalStep(QWidget* view) {
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(kMargin, 30, kMargin, 30);
    layout->setSpacing(14);
    layout->addWidget(WizardPageLayout::label("WizardEndTitle", 136, true, view));
    layout->addWidget(WizardPageLayout::label("WizardEndText", 137, false, view));
    layout->addStretch(1);
    // Tag 200 is the one goToFinalStep passes to pushPage with this page; change them together.
    layout->addWidget(WizardPageLayout::button("WizardEndBtn", 200, view));
}
}  // namespace

// The view must come without a layout, because the builders install one and Qt refuses a second.
// For an unknown name the view is left untouched, background included.
bool WizardPageLayout::build(const QString& nibName, QWidget* view) {
    using Builder = void (*)(QWidget*);
    // Built at the first call and kept for later ones. Names are compared exactly, case included.
    static const QList<std::pair<QString, Builder>> builders = {
        {"WizardStep1_2", welcome},
        {"WizardStep2_2", connectionTest},
        {"WizardStep3_2", login},
        {"WizardActivationStep_2", activation},
        {"WizardConfirmStep_2", confirmation},
        {"WizardFinalStep_2", finalStep},
    };
    for (const auto& [name, builder] : builders) {
        if (name == nibName) {
            stylePage(view);
            builder(view);
            return true;
        }
    }
    return false;
}

// The UTF-8 bytes of the key are a temporary that lives until the end of the full expression, long
// enough for qtTrId to read them. A key without a translation shows up as the key itself. Tag 102
// gives the object name "button102".
QPushButton* WizardPageLayout::button(const QString& key, int tag, QWidget* parent) {
    auto* button = new QPushButton(qtTrId(key.toUtf8().constData()), parent);
    button->setObjectName(QString("button%1").arg(tag));
    // Qt makes buttons inside a dialog auto-default, and Enter would then press them; this turns
    // it off.
    button->setAutoDefault(false);
    button->setMinimumHeight(37);
    ViewTag::set(button, tag);
    return button;
}

Label* WizardPageLayout::label(const QString& key, int tag, bool title, QWidget* parent) {
    auto* label = new Label(qtTrId(key.toUtf8().constData()), parent);
    label->setObjectName(QString("label%1").arg(tag));
    label->setWordWrap(true);
    // Titles are bold, 18 pixels high and centred; other labels keep the default font and
    // alignment.
    if (title) {
        QFont font = label->font();
        font.setBold(true);
        font.setPixelSize(18);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
    }
    ViewTag::set(label, tag);
    return label;
}

// Sets what the fields have in common. Password masking and the phone or number keyboard are set
// by the page builders on the returned field.
TextField* WizardPageLayout::field(int tag, const QString& placeholderKey, QWidget* parent) {
    auto* field = new TextField(parent);
    field->setObjectName(QString("field%1").arg(tag));
    field->setFont(MirvoFonts::defaultTextfieldFont());
    field->setBorderStyle(TextField::BorderRoundedRect);
    field->setPlaceholderText(qtTrId(placeholderKey.toUtf8().constData()));
    field->setReturnKeyTitle(qtTrId("Done"));
    field->setMinimumHeight(31);
    ViewTag::set(field, tag);
    return field;
}

QWidget* WizardPageLayout::loadingView(QWidget* parent) {
    auto* holder = new QWidget(parent);
    holder->setObjectName("loadingView");
    ViewTag::set(holder, 10);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* spinner = new ActivityIndicator(ActivityIndicator::StyleGray, holder);
    spinner->setObjectName("loading");
    ViewTag::set(spinner, 11);
    layout->addWidget(spinner);
    // A hidden widget takes no room in a layout, so the controls below move down when the holder
    // is shown. Showing it and starting the spinner are left to the caller.
    holder->hide();
    return holder;
}

QVBoxLayout* WizardPageLayout::scrollingContent(QWidget* view) {
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(view);
    scroll->setObjectName("scrollView");
    ViewTag::set(scroll, 5);
    // Lets the scroll area size the content: as wide as the viewport and as high as its controls
    // need. The content is put in while still empty and would otherwise keep the size it had then.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName("scrollContent");
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);
    // With the keyboard up the field being typed in shows above it, and the rest of the page
    // can be scrolled there.
    new KeyboardInset(scroll);
    // Set on the content rather than on the view; the page builders rely on this when they ask the
    // layout for its parent widget.
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(kMargin, 20, kMargin, 20);
    layout->setSpacing(12);
    return layout;
}
