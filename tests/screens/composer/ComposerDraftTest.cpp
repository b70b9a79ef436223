/*
 * Follows one composer draft from an empty holder through creation, saving, reloading from storage
 * and deletion. DraftHolder keeps the draft in memory while MessageManager keeps the stored copy
 * under DefaultDraftId, and ComposerDraft::draftMessage() answers from either.
 */
#include <gtest/gtest.h>

#include "managers/DraftHolder.h"
#include "managers/MessageManager.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "screens/composer/ComposerDraft.h"
#include "storage/SettingsManager.h"
#include "support/TestSupport.h"

namespace {
class ComposerDraftTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        SettingsManager::writeValue("333", "prefix_list");
        MirvoContact::initPrefixList();
        DraftHolder::setDraftMessage(nullptr);
    }
    void TearDown() override { DraftHolder::setDraftMessage(nullptr); }
};

TEST_F(ComposerDraftTest, TheDraftOutlivesTheRunAndGoesWhenDeleted) {
    EXPECT_EQ(ComposerDraft::draftMessage(), nullptr);
    const MessagePtr draft = ComposerDraft::newDraft();
    EXPECT_EQ(draft->msgId(), DefaultDraftId);
    EXPECT_EQ(draft->leastCostRoutingStatus(), LCRStatusAutomatic);
    draft->addContact(MirvoContact::create("+393331000001", "Ann"));
    draft->setContent("Half written");
    ComposerDraft::setDraftMessage(draft);
    EXPECT_EQ(ComposerDraft::draftMessage(), draft) << "the same message on every opening";

    // Termination, then a new run.
    MessageManager::saveDraft();
    // With the holder emptied, the next call can only find the draft in storage, so the text and
    // recipient below show what was really saved.
    DraftHolder::setDraftMessage(nullptr);
    const MessagePtr back = ComposerDraft::draftMessage();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->content(), "Half written");
    ASSERT_EQ(back->receivers().size(), 1);
    EXPECT_EQ(back->receivers().first()->formattedPhoneNumber(), "393331000001");
    // The reloaded message goes into the holder: a second call returns the same object, not
    // another copy.
    EXPECT_EQ(ComposerDraft::draftMessage(), back);

    ComposerDraft::deleteDraftMessage();
    EXPECT_EQ(DraftHolder::draftMessage(), nullptr);
    // Both copies must go; a stored one left behind would be loaded again by the next
    // draftMessage().
    EXPECT_EQ(MessageManager::messageWithId(DefaultDraftId), nullptr);
    EXPECT_EQ(ComposerDraft::draftMessage(), nullptr);
}
}  // namespace
