/*
 * Drives picture attachment on a small fake message screen, from the question where to take a
 * picture to its removal. A pick is scaled, stored in the message, and announced through
 * picturePicked, which makes the thumbnail and so moves the text and grows the box. Alerts go to a
 * headless presenter that the tests answer by button index. Results that arrive through the event
 * queue are checked after TestSupport::settle.
 */
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "model/Message.h"
#include "platform/AlertPresenter.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/StyledView.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "screens/blocks/textbox/MessagePictureHost.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// A screen with a text box whose message carries the picture, as the message screens do.
class PictureScreen : public ViewController, public MessagePictureHost {
public:
    // The attachment is given the text box, so the box must be built first. The closing
    // textViewDidChange runs the sizing once, so that the tests start from a laid-out empty box 30
    // high. widthFromScreen chooses between working the text width out from the screen and
    // adjusting the width the view already has.
    explicit PictureScreen(bool widthFromScreen) : ViewController("MessageComposer") {
        view()->resize(320, 436);
        bar = new QWidget(view());
        bar->setGeometry(0, 396, 320, 40);
        textView = new TextView(bar);
        textView->setGeometry(40, 1, 240, 38);
        ComposerTextBox::Policy policy;
        policy.specialCharacters = Message::specialCharacters();
        policy.widthFromScreen = widthFromScreen;
        textBox = new ComposerTextBox(textView, bar, nullptr, nullptr, policy, this);
        attachment = new PictureAttachment(this, textBox, this);
        textBox->textViewDidChange();
    }

    bool pictureAllowed() const override { return allowed; }
    bool cameraAvailable() const override { return camera; }
    // The hooks append to one list, so a test can check the order of the calls as well as their
    // presence.
    void dismissKeyboardForPicture() override { calls.append("dismissKeyboard"); }
    void takePictureCancelled() override { calls.append("cancelled"); }
    void imagePickerCancelled() override { calls.append("picker cancelled"); }
    MessagePtr msg() const override { return message; }
    // The thumbnail is made from the picture in the message, not from the picked image, so the
    // scaled picture has to be stored before this is called.
    void picturePicked() override { attachment->addPictureThumb(message->picture()); }
    ViewController* pictureController() override { return this; }

    MessagePtr message = Message::create();
    QWidget* bar;
    TextView* textView;
    ComposerTextBox* textBox;
    PictureAttachment* attachment;
    bool allowed = true;
    bool camera = false;
    QStringList calls;
};

// Makes a plain image with a text entry, which lets a test see whether data beside the pixels
// survives the pick.
QImage photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    image.setText("GPS", "45.46, 9.19");  // what a camera writes beside the pixels
    return image;
}

// Puts a headless presenter in place of the current one for the length of a test. The presenter is
// a member, so it is still alive while TearDown drains it.
class PictureAttachmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Animator::setInstant(true);
        AlertPresenter::setCurrent(&presenter);
    }
    void TearDown() override {
        presenter.setAnswerAtOnce(0);
        // Answers whatever a test left open until answer reports that nothing is left.
        while (presenter.answer(0)) {
        }
        TestSupport::settle();  // answers reach the queue on the next turn
        // The current presenter is cleared last, because the queued answers are handled in the
        // settle above. Left set, it would point to a destroyed fixture member after the test.
        AlertPresenter::setCurrent(nullptr);
    }
    HeadlessAlertPresenter presenter;
};
}  // namespace

// A refusal comes before everything else: the alert is shown and the keyboard stays up. Where a
// picture is allowed the keyboard goes first, and only then does the camera decide between the
// sheet and the library.
TEST_F(PictureAttachmentTest, TheFlowAsksOnlyWhereAPictureMayGoAndACameraIsThere) {
    PictureScreen screen(true);
    screen.allowed = false;
    screen.attachment->showImagePicker();
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("NoPictureAllowed")}));
    EXPECT_TRUE(screen.calls.isEmpty());
    ASSERT_TRUE(presenter.answer(0));

    screen.allowed = true;
    screen.attachment->showImagePicker();     // no camera: straight to the library
    // The one entry is the earlier refusal, which stays in the list after its answer. A sheet
    // would make it two.
    EXPECT_EQ(presenter.shown().size(), 1u);  // no sheet
    ASSERT_NE(screen.attachment->imagePicker(), nullptr);
    EXPECT_TRUE(screen.attachment->imagePicker()->dialog()->isVisible());
    screen.attachment->imagePicker()->dialog()->reject();
    // The rejected dialog is reported through the event queue, so the call list is complete only
    // after this.
    TestSupport::settle();
    EXPECT_EQ(screen.calls, QStringList({"dismissKeyboard", "picker cancelled"}));

    screen.camera = true;
    // The answer is the index of the sheet's button: 0 browses, 1 takes a picture, 2 cancels.
    // Cancelling the sheet and leaving a picker empty reach the screen through different hooks.
    struct Case {
        int answer;
        QString then;
    } cases[] = {{0, "library"}, {1, "picker cancelled"}, {2, "cancelled"}};
    for (const Case& c : cases) {
        // Both logs start empty for each row, so the count of one sheet and the full call list
        // below belong to this row alone.
        screen.calls.clear();
        presenter.clear();
        screen.attachment->showImagePicker();
        ASSERT_EQ(presenter.shown().size(), 1u);
        const HeadlessAlertPresenter::Shown& sheet = presenter.shown().first();
        EXPECT_TRUE(sheet.actionSheet);
        EXPECT_EQ(sheet.title, qtTrId("TakePicture?"));
        EXPECT_EQ(sheet.buttonTitles,
                  QStringList({qtTrId("BrowsePictures"), qtTrId("TakePicture"), qtTrId("Cancel")}));
        EXPECT_EQ(sheet.view, screen.view());
        ASSERT_TRUE(presenter.answer(c.answer));
        if (c.then == "library") {
            ASSERT_NE(screen.attachment->imagePicker(), nullptr);
            EXPECT_TRUE(screen.attachment->imagePicker()->dialog()->isVisible());
            screen.attachment->imagePicker()->dialog()->reject();
            TestSupport::settle();
            EXPECT_EQ(screen.calls, QStringList({"dismissKeyboard", "picker cancelled"}));
            continue;
        }
        TestSupport::settle();  // this machine has no camera: the picker comes back empty
        EXPECT_EQ(screen.calls, QStringList({"dismissKeyboard", c.then}));
    }
}

// A square of 640 becomes 320 x 320 in the message and 50 x 50 in the box. The text then starts at
// 40 + 50 + 5 = 95 and loses the same 55 of width, and the box grows to 50 + 10 = 60. Removal has
// to restore the three values.
TEST_F(PictureAttachmentTest, APickIsScaledReencodedAndShownBesideTheText) {
    PictureScreen screen(true);
    // Stands for the encoding of an earlier picture. It must be dropped on a new pick, or the
    // message would hold a new image beside the old text.
    screen.message->setBase64Picture("old picture text");
    screen.attachment->didFinishPickingImage(photo(640, 640));
    const QImage sent = screen.message->picture();
    EXPECT_EQ(sent.size(), QSize(320, 320));
    EXPECT_TRUE(sent.text("GPS").isEmpty());                // the camera's metadata does not travel
    EXPECT_TRUE(screen.message->base64Picture().isNull());  // the new one is encoded

    EXPECT_EQ(screen.attachment->pictureThumb()->geometry(), QRect(5, 5, 50, 50));
    EXPECT_EQ(screen.attachment->pictureThumb()->parentWidget(), screen.textBox->box());
    EXPECT_EQ(screen.textView->x(), 95);
    EXPECT_EQ(screen.textView->width(), 185);
    EXPECT_EQ(screen.textBox->box()->height(), 60);

    screen.attachment->removePicture();
    EXPECT_TRUE(screen.message->picture().isNull());
    EXPECT_FALSE(screen.attachment->hasThumbnail());
    EXPECT_EQ(screen.textView->x(), 40);
    EXPECT_EQ(screen.textView->width(), 240);
    EXPECT_EQ(screen.textBox->box()->height(), 30);

    // A wide picture: 320 x 160, its thumbnail 50 x 25; the box keeps its minimum of 35.
    screen.attachment->didFinishPickingImage(photo(1280, 640));
    EXPECT_EQ(screen.message->picture().size(), QSize(320, 160));
    EXPECT_EQ(screen.attachment->pictureThumb()->size(), QSize(50, 25));
    EXPECT_EQ(screen.textBox->box()->height(), 35);

    screen.attachment->didFinishPickingImage(QImage());  // nothing picked: nothing changes
    EXPECT_EQ(screen.message->picture().size(), QSize(320, 160));
}

// Here the width is changed relative to what the view has, so the 55 for a thumbnail must be taken
// off once and given back once. Taking it again on a replacement would leave 130 instead of 185,
// and giving it back on a second removal would make 295 instead of 240.
TEST_F(PictureAttachmentTest, ScreensThatKeepTheWidthShrinkItOnceForAPicture) {
    PictureScreen screen(false);
    EXPECT_EQ(screen.textView->width(), 240);
    screen.attachment->didFinishPickingImage(photo(640, 640));
    EXPECT_EQ(screen.textView->width(), 185);
    screen.attachment->didFinishPickingImage(photo(640, 480));  // replaced, not added
    EXPECT_EQ(screen.textView->width(), 185);
    screen.attachment->removePicture();
    EXPECT_EQ(screen.textView->width(), 240);
    screen.attachment->removePicture();  // nothing attached: nothing given back twice
    EXPECT_EQ(screen.textView->width(), 240);
    screen.attachment->didFinishPickingImage(photo(640, 640));
    EXPECT_EQ(screen.textView->width(), 185);
}

// Goes through the viewer as a user does: a click on the thumbnail pushes it, and its trash button
// both removes the picture and leads back to the screen.
TEST_F(PictureAttachmentTest, TheViewerShowsThePictureAndItsTrashRemovesIt) {
    PhoneWindow window;
    auto* screen = new PictureScreen(true);
    auto* navigation = new NavigationController(screen);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    // Without a picture nothing may be pushed, so the stack keeps its single root.
    screen->attachment->showPicture();  // no picture: nothing
    EXPECT_EQ(navigation->viewControllers().size(), 1);

    screen->attachment->didFinishPickingImage(photo(640, 640));
    TestSupport::settle();
    QWidget* thumb = screen->attachment->pictureThumb();
    QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(10, 10));
    // The push must be finished and its queued work handled before the stack is read. The same
    // pair follows the trash button.
    Animator::finishAll();
    TestSupport::settle();
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    ViewController* viewer = navigation->topViewController();
    EXPECT_EQ(viewer->nibName(), "PictureViewer");
    EXPECT_EQ(viewer->title(), qtTrId("Picture"));
    ImageView* image = nullptr;
    // The viewer is a general ViewController without an accessor for its image, so the image view
    // is found by its tag.
    for (ImageView* each : viewer->view()->findChildren<ImageView*>()) {
        if (each->property("tag").toInt() == PictureAttachment::kViewerImageTag) {
            image = each;
        }
    }
    ASSERT_NE(image, nullptr);
    // The viewer shows the scaled picture of the message, not the 640 wide original.
    EXPECT_EQ(image->image().size(), QSize(320, 320));
    BarButtonItem* trash = viewer->navigationItem()->rightBarButtonItem();
    ASSERT_NE(trash, nullptr);
    EXPECT_EQ(trash->systemItem(), BarButtonItem::SystemItemTrash);

    trash->trigger();
    Animator::finishAll();
    TestSupport::settle();
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_TRUE(screen->message->picture().isNull());
    EXPECT_FALSE(screen->attachment->hasThumbnail());
}

// Tries an unreadable file before a good one on the same screen, which also shows that a failed
// read leaves the attachment usable.
TEST_F(PictureAttachmentTest, AFileFromTheLibraryIsReadScaledOrReported) {
    QTemporaryDir folder;
    const QString photoPath = folder.path() + "/photo.jpg";
    ASSERT_TRUE(photo(640, 640).save(photoPath, "JPEG"));
    const QString brokenPath = folder.path() + "/broken.png";
    QFile broken(brokenPath);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing writes the buffered bytes out, so the picker reads the full content and not an empty
    // file.
    broken.close();

    PictureScreen screen(true);
    screen.attachment->browsePictures();
    ASSERT_NE(screen.attachment->imagePicker(), nullptr);
    // Emitting the dialog's signal takes the place of a user choosing the file.
    emit screen.attachment->imagePicker()->dialog()->fileSelected(brokenPath);
    TestSupport::settle();
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("PictureUnreadable")}));
    EXPECT_TRUE(screen.message->picture().isNull());
    EXPECT_FALSE(screen.attachment->hasThumbnail());

    // Browsing is started again for the second file, as a user would after the alert.
    screen.attachment->browsePictures();
    ASSERT_NE(screen.attachment->imagePicker(), nullptr);
    emit screen.attachment->imagePicker()->dialog()->fileSelected(photoPath);
    TestSupport::settle();
    EXPECT_EQ(screen.message->picture().size(), QSize(320, 320));
    EXPECT_TRUE(screen.attachment->hasThumbnail());
    EXPECT_EQ(screen.textView->x(), 95);
}
