/*
 * Shows one row at a time with controls that are made once and then hidden or shown. configure
 * turns the row into a state, apply resets the cell and copies that state into the controls, and
 * layoutSubviews places them. The state is kept in m_state because layout still needs it after
 * apply has returned. A borrowed view counts as this cell's only while its parent is the content
 * view, and both release and layout check that.
 */
#include "screens/blocks/editor/MirvoEditorCell.h"

#include "platform/ui/Label.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"

namespace {
QFont systemFont(int pixels, bool bold) {
    QFont font(MirvoFonts::systemFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
}  // namespace

MirvoEditorCell::MirvoEditorCell(QWidget* parent)
    : TableViewCell(StyleDefault, kReuseIdentifier, parent) {
    QWidget* content = contentView();
    m_textfield = new TextField(content);
    m_textfield->setObjectName("editorTextField");
    m_textfield->setBorderStyle(TextField::BorderNone);
    m_textfield->setClearButtonEnabled(true);
    m_textfield->setReturnKeyTitle(qtTrId("Done"));

    m_rightLabel = new Label(content);
    m_rightLabel->setObjectName("editorRightLabel");
    m_rightLabel->setFont(systemFont(15, false));
    m_rightLabel->setStyleSheet("color: rgb(60, 110, 198); background: transparent;");
    m_rightLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Lets touches on the text reach the widget beneath it.
    m_rightLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_switchItem = new Switch(content);
    m_switchItem->setObjectName("editorSwitch");

    m_label = new Label(content);
    m_label->setObjectName("editorLabel");
    m_label->setFont(systemFont(15, true));
    m_label->setStyleSheet("background: transparent;");
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The built-in text label stays empty: the row's label is ours.
    textLabel()->hide();
    // A new cell starts out just as a reused one does: controls hidden, tags at their defaults.
    reset();
}

// A QWidget deletes its children when it is destroyed, so a borrowed view has to be detached here,
// before the base destructors run.
MirvoEditorCell::~MirvoEditorCell() {
    // The view is the screen's: deleting the cell must not take it along.
    releaseCustomView();
}

int MirvoEditorCell::tag() const {
    return ViewTag::of(this);
}

void MirvoEditorCell::releaseCustomView() {
    // Only while the view is still ours: another cell may have taken it since.
    if (m_customView != nullptr && m_customView->parentWidget() == contentView()) {
        // A null parent also hides the view, and no widget owns it from then on.
        m_customView->setParent(nullptr);
    }
    m_customView = nullptr;
}

// Listeners and the delegate go before the controls are cleared, so signals raised by the clearing
// cannot reach those of the last row.
void MirvoEditorCell::reset() {
    releaseCustomView();
    // Every listener of the last row goes, so a reused switch tells one change once.
    disconnect(m_switchItem, &Switch::valueChanged, nullptr, nullptr);
    // The null receiver matches every connection to this signal, including those made from outside
    // the cell; they have to be made again after each configure.
    disconnect(m_textfield, &TextField::editingChanged, nullptr, nullptr);
    m_textfield->setDelegate(nullptr);
    m_state = EditorCellState();
    m_textfield->hide();
    m_textfield->clear();
    m_textfield->setTag(0);
    m_textfield->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textfield->setSecureTextEntry(false);
    m_textfield->setKeyboardType(TextField::KeyboardDefault);
    m_rightLabel->hide();
    m_rightLabel->clear();
    m_switchItem->hide();
    m_switchItem->setTag(-1);
    m_switchItem->setOn(false);
    m_label->clear();
    setAccessoryType(AccessoryNone);
    ViewTag::set(this, 0);
}

void MirvoEditorCell::prepareForReuse() {
    TableViewCell::prepareForReuse();
    reset();
}

void MirvoEditorCell::configure(const EditorRow& row) {
    apply(EditorCellState::forRow(row));
}

void MirvoEditorCell::apply(const EditorCellState& state) {
    // The state passed in must be a separate object from m_state, which reset() clears before the
    // copy below.
    reset();
    m_state = state;
    m_label->setText(state.label);
    ViewTag::set(this, state.cellTag);
    setAccessoryType(state.accessory);
    if (state.showsTextField) {
        m_textfield->setTag(state.textFieldTag);
        m_textfield->setText(state.text);
        m_textfield->setDelegate(state.textFieldDelegate.get());
        m_textfield->setAlignment(state.textAlignment | Qt::AlignVCenter);
        m_textfield->setSecureTextEntry(state.secure);
        m_textfield->setKeyboardType(state.keyboard);
        m_textfield->show();
    }
    if (state.showsRightLabel) {
        m_rightLabel->setText(state.rightLabelText);
        m_rightLabel->show();
    }
    if (state.showsSwitch) {
        m_switchItem->setTag(state.switchTag);
        // Set before the connection is made, so giving the switch its first value is not reported
        // to the delegate as a change.
        m_switchItem->setOn(state.switchOn);
        // The lambda keeps its own reference and asks it at each change, so a delegate that is
        // null by then is skipped.
        const DelegateRef<EditorSwitchDelegate> target = state.switchDelegate;
        connect(m_switchItem, &Switch::valueChanged, this, [this, target]() {
            if (EditorSwitchDelegate* told = target.get()) {
                told->valueChanged(m_switchItem);
            }
        });
        m_switchItem->show();
    }
    // The label's frame covers x 15 to 235 and so overlaps a text field starting at 105. Raising
    // it keeps the text on top, while its mouse transparency leaves the field reachable.
    m_label->raise();
    if (QWidget* view = state.customView.data()) {
        // Taken from wherever it was, another cell or the screen's own view.
        const QRect own = view->geometry();
        // Changing the parent moves the view to 0, 0 and hides it, hence the geometry saved
        // beforehand and the show() afterwards.
        view->setParent(contentView());
        view->setGeometry(own);
        m_customView = view;
        view->show();
        view->raise();
    }
    // Called directly because a new row changes the frames even when the cell's size stays the
    // same.
    layoutSubviews();
}

void MirvoEditorCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    // The text field is the first control the constructor makes; until it exists there is nothing
    // to place.
    if (m_textfield == nullptr) {
        return;
    }
    const int width = contentView()->width();
    m_label->setGeometry(EditorCellState::kLabelFrame);
    QRect field = m_state.textFieldFrame(width);
    if (m_state.showsTextField && !m_state.label.isEmpty()) {
        // A label longer than the design's room pushes the value to its right rather than
        // writing over it.
        const int labelEnd = EditorCellState::kLabelFrame.x() +
                             m_label->fontMetrics().horizontalAdvance(m_label->text()) + 6;
        // Moves only the left edge; the right edge stays. In an area of 300 the field runs from
        // 105 to 295: a label 120 wide ends at 15 + 120 + 6 = 141, so the field starts there. A
        // label 300 wide would give 321, but the limit of 295 - 40 = 255 keeps a strip for the
        // value.
        field.setLeft(qMax(field.left(), qMin(labelEnd, field.right() - 40)));
    }
    m_textfield->setGeometry(field);
    m_rightLabel->setGeometry(m_state.rightLabelFrame(width));
    m_switchItem->setGeometry(m_state.switchFrame(width, m_switchItem->sizeHint()));
    // The view may have moved to another cell meanwhile, and its geometry is then that cell's to
    // set.
    if (m_customView != nullptr && m_customView->parentWidget() == contentView()) {
        m_customView->setGeometry(m_state.customViewFrame(width, m_customView->geometry()));
    }
}
