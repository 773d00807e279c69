/*
 * Drives both kinds of popup dialog and the notification list, and checks them mostly through one
 * shared string. Callbacks made by Logs append a word each, so a single comparison shows which of
 * them ran and in what order. Notifications pass through the registry in MarlokMessages: a test
 * posts records, the area fills its three slots from them, and time has to run before the slots
 * are read.
 */
#include <optional>

#include <fmt/core.h>

#include "engine/assets/data_values.h"
#include "engine/canvas/box.h"
#include "engine/canvas/image.h"
#include "support/ui_test.h"
#include "ui/messages/dynamic_dialog.h"
#include "ui/messages/marlok_messages.h"
#include "ui/messages/notification_area.h"
#include "ui/messages/notification_popup.h"
#include "ui/messages/notification_stub.h"

namespace kerfu {
namespace {

using testing::ElementsAre;
using Priority = MarlokMessages::Notification::Priority;

class MessagesTest : public UITest {
public:
    std::function<void()> Logs(std::string word) {
        // The trailing space is part of each word, so the expected strings end in one as well.
        return [this, word] { log += word + " "; };
    }

    // The default button 5 is beyond the two buttons, which makes NotificationPopup select its
    // first one instead.
    MarlokMessages::Popup TwoButtons() {
        return {.head = "Head",
                .body = "t9n:popup.thankyou",
                .icon = {"res:Images/Icons/Coin"},
                .buttons = {{"t9n:popup.no", Logs("first")}, {"t9n:popup.yes", Logs("second")}},
                .defaultBtn = 5,
                .onAbort = Logs("abort"),
                .onClose = Logs("close")};
    }

    // Id and title are the same, so the titles on screen can be compared with the ids. The record
    // returned is the one registered, so a test may still set its fields after posting.
    MarlokMessages::NotificationPtr Post(const std::string& id,
                                         Priority priority = Priority::Normal) {
        auto note = std::make_shared<MarlokMessages::Notification>();
        note->id = note->title = id;
        note->priority = priority;
        note->onDismiss = Logs("dismiss-" + id);
        MarlokMessages::AddNotification(note);
        return note;
    }

    void AddArea() {
        area = Add(R"({"template": "UI/NotificationArea"})")->Get<NotificationArea>();
        RunFor(0.5f);
    }

    SceneObject* Slot(size_t position) const { return area->StubsShown().at(position)->Object(); }

    /// The titles from top to bottom, once all has settled.
    std::string Shown() const {
        RunFor(1);
        std::string titles;
        for (size_t i = 0; i < area->StubsShown().size(); ++i) {
            // Slots are 104 apart and the first is centred half a slot down, at -52, followed by
            // -156 and -260.
            EXPECT_THAT(Slot(i)->Get<UIRect>()->AnchoredPosition(), IsAt(0, -104 * (i + 0.5f)));
            titles += Slot(i)->Find<Label>("Root/Text")->Text();
        }
        return titles;
    }

    std::string log;
    NotificationArea* area = nullptr;
};

TEST_F(MessagesTest, TheNotificationPopupCountsItsButtonsFromOne) {
    SceneObject* object = Add(R"({"children": [{"template": "UI/NotificationPopup"}]})")->Child(0);
    auto* popup = object->Get<NotificationPopup>();
    std::vector<int> results;
    const auto watching = PopupDialog::onPopupDismiss.Subscribe(
        [&](PopupDialog*, int result, float) { results.push_back(result); });

    popup->Show(TwoButtons());
    RunFor(0.5f);
    EXPECT_EQ(object->Parent(), canvas);
    EXPECT_EQ(object->Find<Label>("Dialog/Body/Text")->Text(), "Thank you!");
    EXPECT_TRUE(object->Find<Image>("Dialog/Body/Image/Image")->IsEnabled());
    EXPECT_FALSE(object->Find("Dialog/Button2")->IsActive());
    EXPECT_EQ(popup->firstSelected, object->Find<Button>("Dialog/Button0"));
    Click(object->Find("Dialog/Button1"));
    RunFor(0.5f);

    popup->Show({.onAbort = Logs("abort")});
    // There is no button for result 3, so onAbort runs, yet the listener is still told 3. The
    // first Show was closed by Button1, whose result is 2.
    popup->DismissWithResult(3);
    RunFor(0.5f);
    EXPECT_THAT(results, ElementsAre(2, 3));
    EXPECT_EQ(log, "second close abort ");
    EXPECT_EQ(PopupDialog::numberOfActivePopups, 0);
}

TEST_F(MessagesTest, TheDynamicDialogCountsItsOptionsFromZero) {
    SceneObject* object = Add(R"({"template": "UI/Dialog"})");
    DynamicDialog dialog(object);
    dialog.Show("", "Wait", {}, {});
    EXPECT_FALSE(object->Find("Dialog/Header")->IsActive() ||
                 object->Find("Dialog/Options")->IsActive());

    // The callback comes after the button's own action and onClose, and is given 1 for Option1,
    // where NotificationPopup reports 2 for its second button.
    dialog.Show(TwoButtons(), [&](int result) { log += std::to_string(result) + " "; });
    RunFor(0.5f);
    EXPECT_TRUE(object->Find("Dialog/Content/ImageField")->IsActive());
    Click(object->Find("Dialog/Options/Option1"));
    RunFor(0.5f);
    dialog.Show(TwoButtons());
    Press(Key::Escape);
    RunFor(0.5f);
    EXPECT_EQ(log, "second close 1 abort close ");
    EXPECT_EQ(PopupDialog::numberOfActivePopups, 0);
}

// Offers list their "no" before their "yes"; the green, main button must be the "yes", in both
// kinds of dialog, and no other choice may look like it.
TEST_F(MessagesTest, TheGreenChoiceOfAnOfferAccepts) {
    struct Case {
        const char* dialog;
        std::vector<std::string> choices;
    };
    const Color green = PaletteColor("grass");
    for (const Case& test :
         {Case{"UI/NotificationPopup", {"Dialog/Button0", "Dialog/Button1", "Dialog/Button2"}},
          Case{"UI/Dialog", {"Dialog/Options/Option0", "Dialog/Options/Option1"}}}) {
        SCOPED_TRACE(test.dialog);
        log.clear();
        SceneObject* object = Add(fmt::format(R"({{"template": "{}"}})", test.dialog));
        // It is declared outside the branch because the dialog is still needed when the button is
        // clicked further down.
        std::optional<DynamicDialog> dynamic;
        if (auto* popup = object->Get<NotificationPopup>()) {
            popup->Show(TwoButtons());
        } else {
            dynamic.emplace(object);
            dynamic->Show(TwoButtons());
        }
        RunFor(0.5f);
        std::vector<SceneObject*> greens;
        for (const std::string& path : test.choices) {
            SceneObject* choice = object->Find(path);
            if (choice->IsActive() && choice->Get<Box>()->GetColor() == green) {
                greens.push_back(choice);
            }
        }
        // A failure has to end the test here, since the click below needs a first element.
        ASSERT_EQ(greens.size(), 1u);
        Click(greens[0]);
        RunFor(0.5f);
        EXPECT_EQ(log, "second close ");
    }
}

TEST_F(MessagesTest, APackagedAddressCannotLeaveTheResources) {
    SceneObject* object = Add(R"({"template": "UI/Dialog"})");
    DynamicDialog dialog(object);
    dialog.Show({.icon = {"res:../content/Images/Icons/Coin"}});
    RunFor(0.5f);
    EXPECT_FALSE(object->Find("Dialog/Content/ImageField")->IsActive());
}

TEST_F(MessagesTest, TheRegistryReplacesSilentlyAndSortsStably) {
    const auto added =
        MarlokMessages::notificationAdded.Subscribe([&](auto note) { log += note->id; });
    Post("a", Priority::Low);
    Post("b", Priority::VeryHigh);
    Post("c");
    Post("a");
    MarlokMessages::RemoveNotification("missing");
    log += " ";
    // The second a is Normal like c but keeps its place before it, and it raised no event: four
    // posts logged abc. Had the replacement gone to the end, the order would be bca.
    for (const auto& note : MarlokMessages::GetNotifications(true)) log += note->id;
    EXPECT_EQ(log, "abc bac");
}

TEST_F(MessagesTest, SlotsFillByPriorityAndGiveWay) {
    Post("d", Priority::Low);
    Post("b");
    Post("c");
    Post("a", Priority::High);
    AddArea();
    EXPECT_EQ(Shown(), "abc");
    Post("e");
    EXPECT_EQ(Shown(), "abc");
    // f outranks c, the last Normal record shown, and takes its slot, which e could not do with a
    // priority equal to c's. Pushed out, c is dismissed but stays registered, so it comes back
    // when b is closed, ahead of e.
    Post("f", Priority::High);
    EXPECT_EQ(Shown(), "abf");
    Click(Slot(1)->Find("Root/Close"));
    EXPECT_EQ(Shown(), "afc");
    EXPECT_EQ(log, "dismiss-c dismiss-b ");
    EXPECT_FALSE(MarlokMessages::GetNotification("b"));
}

TEST_F(MessagesTest, AReusedSlotNoLongerHearsItsOldRecord) {
    const auto old = Post("a");
    AddArea();
    area->Object()->SetActive(false);
    Post("b", Priority::High)->persist = true;
    area->Object()->SetActive(true);
    // Slot 0 showed a and now shows b. A listener left on the old record could clear the slot
    // here.
    MarlokMessages::RemoveNotification("a");
    EXPECT_EQ(Shown(), "b");
    EXPECT_FALSE(Slot(0)->Find("Root/Close")->IsActive());

    const auto note = MarlokMessages::GetNotification("b");
    note->title = "changed";
    note->OnUpdate();
    EXPECT_EQ(Shown(), "changed");
    area->Object()->Destroy();
    Frames();
    EXPECT_FALSE(note->onUpdate.HasListeners() || note->onRemove.HasListeners() ||
                 old->onUpdate.HasListeners());
}

TEST_F(MessagesTest, TheHintNagsUntilATapWhichMayRemoveItsOwnRecord) {
    Post("b");
    Post("a", Priority::High)->autoCancel = true;
    // The record is removed from within its own tap, which must not upset the handling of that
    // tap.
    MarlokMessages::GetNotification("a")->onTap = [] { MarlokMessages::RemoveNotification("a"); };
    AddArea();
    const auto hintShows = [&] { return area->Object()->Find("Hint")->IsActive(); };
    EXPECT_FALSE(RunUntil(hintShows, 6));
    // The hint stays away for 6 seconds and comes within the next one; after the tap even 8
    // seconds must pass without it.
    EXPECT_TRUE(RunUntil(hintShows, 1));
    Click(Slot(0));
    EXPECT_EQ(Shown(), "b");
    RunFor(1);
    EXPECT_FALSE(RunUntil(hintShows, 8));
}

}  // namespace
}  // namespace kerfu
