/*
 * Follows money between two accounts through the send form, the two request lists and the
 * simulated bank. Sending takes the amount from the sender at once, while the recipient gets it
 * only on accepting; declining or cancelling gives it back. The tests compare three views of this:
 * the texts on screen, the requests that reached the server, and the bank's own balances.
 * Interceptions alter, delay or drop replies, to show that the screen ends up agreeing with the
 * server.
 */
#include <gmock/gmock.h>

#include "screens/transfers/transfer_form.h"
#include "screens/transfers/transfer_requests_panel.h"
#include "tests/screens/lobby/lobby_fixture.h"

namespace baize {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TransfersTest : public LobbyFixture {
 protected:
  static TransferForm& Form() { return *Lobby().SendForm; }
  static TransferRequestsPanel& Lists() { return *Lobby().RecordsPanel; }
  static std::string FormStatus() { return Form().StatusText->Content; }

  static std::vector<std::string> Fields() {
    return {Form().RecipientField->Content(), Form().PinField->Content(), Form().AmountField->Content()};
  }

  static std::vector<std::string> Shown(const TransferRequestsPanel::Rows& rows) {
    std::vector<std::string> lines;
    for (const auto& row : rows) lines.push_back(row->CaptionText->Content + ' ' + row->AmountText->Content);
    return lines;
  }

  // Opens the form afresh and goes through it by keyboard alone.
  void FillIn(std::string_view recipient, std::string_view pin, std::string_view amount) {
    // Closing an open form first makes the next tap open it with an empty status and fields ready
    // for typing.
    if (FindNode("CloseFormButton")) Tap("CloseFormButton");
    Tap("SendMoneyButton");
    // No field is clicked: this relies on the form focusing the recipient when it opens and on
    // Return moving to the next field.
    for (const std::string_view text : {recipient, pin, amount}) {
      Type(text);
      PressKey(Key::Return);
    }
  }

  // Has the demo account send the other one these amounts; the last is then at the top of the lists.
  void SendBehindTheScenes(const std::vector<int>& amounts) {
    house::Bank& bank = House.Accounts();
    // Amounts are given in whole units and the bank counts hundredths, hence the factor of 100.
    // The PIN has to be the demo account's own.
    for (const int amount : amounts) bank.Send(bank.AccountOf(kDemoPhone), "+0087654321", amount * 100, "2468", 0);
  }

  void OpenListsAs(std::string_view phone) {
    EnterAs(phone);
    Tap("TransfersButton");
  }

  std::vector<HttpRequest> Posted() { return Device.Http.DeliveredTo("POST", "/transfers"); }
};

TEST_F(TransfersTest, SentMoneyShowsInBothAccountsLists) {
  FillIn("8765 4321 99", "2468", "1,250.50");
  EXPECT_THAT(Posted(), IsEmpty()) << "Return must not send";
  Tap("SendButton");

  EXPECT_EQ(FormStatus(), "Sent 1,250.50. Waiting for Thrifty to accept.");
  // The field took only the first eight digits of what was typed. After a success the recipient
  // stays for another transfer, while the PIN and the amount are cleared.
  EXPECT_THAT(Fields(), ElementsAre("87654321", "", ""));
  EXPECT_EQ(Balance(), "98,749.50");
  EXPECT_THAT(Shown(Lists().SecondRows), ElementsAre("To Thrifty 1,250.50"));
  EXPECT_THAT(Lists().FirstRows, IsEmpty());

  EnterAs(kThriftyPhone);
  EXPECT_THAT(Shown(Lists().FirstRows), ElementsAre("From Demo 1,250.50"));
  // The recipient's balance has not moved, because the request is still waiting to be accepted.
  EXPECT_EQ(Balance(), "100.00");
}

TEST_F(TransfersTest, InvalidInputSendsNothing) {
  const char* cases[][3] = {{"", "2468", "5"},         {"87654321", "", "5"},      {"87654321", "2468", ""},
                            {"87654321", "2468", "0"}, {"87654321", "2468", "-5"}, {"87654321", "2468", "1,2,3"}};
  for (const auto& [recipient, pin, amount] : cases) {
    FillIn(recipient, pin, amount);
    // Reopening the form clears its status, so the message checked below belongs to this case and
    // not to the one before.
    EXPECT_EQ(FormStatus(), "");
    Tap("SendButton");
    EXPECT_EQ(FormStatus(), TransferForm::kInvalidInputMessage) << recipient << '/' << pin << '/' << amount;
  }
  EXPECT_THAT(Posted(), IsEmpty());
}

TEST_F(TransfersTest, OnlyAPlainNumberGetsThePrefix) {
  FillIn("", "2468", "5");
  // The first number loses its spaces and gains +00, while the second already begins with a plus
  // and only loses its space.
  for (const auto& [entered, phone] : {std::pair("87 65 43 21", "+0087654321"), std::pair("+44 123", "+44123")}) {
    Form().RecipientField->SetContent(entered);
    Device.Http.Intercept = [&](HttpExchange& exchange) {
      // The quotes on both sides make this match the whole phone number, not just a part of a
      // longer one.
      EXPECT_THAT(*exchange.Request.Body, testing::HasSubstr(std::string("\"") + phone + '"'));
      // A refusal leaves the PIN and the amount in the form, so the second round needs only a new
      // recipient.
      exchange.AnswerWith({400, R"({"message":"Seen."})"});
    };
    Tap("SendButton");
    EXPECT_EQ(FormStatus(), "Seen.");
  }
}

TEST_F(TransfersTest, AFailureIsToldAndKeepsTheFormsContents) {
  const std::pair<std::function<void()>, std::string_view> cases[] = {
      {[] {}, "That PIN is not right."},
      {[&] { CutTheLine(); }, kNetworkErrorMessage},
      {[&] {
         AnswerAll({200, "<html>"});
       },
       TransferForm::kTransferFailedMessage},
  };
  FillIn(kThriftyPhone, "1111", "25");
  for (const auto& [arrange, message] : cases) {
    arrange();
    Tap("SendButton");
    EXPECT_EQ(FormStatus(), message);
    EXPECT_THAT(Fields(), ElementsAre("87654321", "1111", "25"));
    EXPECT_EQ(Balance(), "100,000.00");
  }

  // The interception has to go first, or the request would never reach the server that now rejects
  // the session.
  Device.Http.Intercept = nullptr;
  House.Accounts().SignOutEveryone();
  Tap("SendButton");
  EXPECT_EQ(Scenes::ActiveName(), kLoginScene);
}

TEST_F(TransfersTest, AnEmptyReplyClaimsNoSuccessAndTheListsTellWhatHappened) {
  Device.Http.Intercept = [](HttpExchange& exchange) {
    // The server still carries out each POST and only the body of its answer is emptied. The GET
    // requests are untouched, so the lists and the balance can show what really happened.
    if (exchange.Request.Method == "POST") exchange.EditReply = [](auto& reply) { reply->Body.clear(); };
  };
  FillIn(kThriftyPhone, "2468", "25");
  Tap("SendButton");
  EXPECT_EQ(FormStatus(), TransferForm::kTransferFailedMessage);
  EXPECT_THAT(Shown(Lists().SecondRows), ElementsAre("To Thrifty 25.00"));
  EXPECT_EQ(Balance(), "99,975.00");

  Tap("CloseFormButton");
  Tap("TransfersButton");
  Tap("Outgoing/SelectAll");
  Tap("CancelButton");
  // The cancellation is also a POST with an emptied reply, so it is reported as unconfirmed
  // although the reloaded list and balance show that it took effect.
  EXPECT_EQ(Status(), TransferRequestsPanel::kUnconfirmedMessage);
  EXPECT_THAT(Lists().SecondRows, IsEmpty());
  EXPECT_EQ(Balance(), "100,000.00");
}

TEST_F(TransfersTest, ALostReplyIsNotSentAgainAndTheBalanceCatchesUp) {
  Device.Http.Intercept = [](HttpExchange& exchange) {
    // The transfer is carried out and only its answer is lost. Sending it again could move the
    // money twice, so the form reports the error and the balance is fetched afresh: 100,000 - 25 =
    // 99,975.
    if (exchange.Request.Method == "POST") exchange.LoseReply();
  };
  FillIn(kThriftyPhone, "2468", "25");
  Tap("SendButton");
  EXPECT_EQ(FormStatus(), kNetworkErrorMessage);
  EXPECT_EQ(Posted().size(), 1u);
  EXPECT_EQ(Balance(), "99,975.00");
}

TEST_F(TransfersTest, ASlowTransferGoesOutOnceAndIsReportedEvenAfterTheFormIsClosed) {
  FillIn(kThriftyPhone, "2468", "25");
  // The latency is longer than the quarter second that a tap waits, so the second tap falls while
  // the first transfer is under way.
  Device.Http.LatencySeconds = 1;
  Tap("SendButton");
  Tap("SendButton");
  EXPECT_EQ(FormStatus(), TransferForm::kSendingMessage);
  Tap("CloseFormButton");
  RunSeconds(2);
  EXPECT_EQ(Posted().size(), 1u);
  // With the form closed, the outcome appears in the lobby's own status line.
  EXPECT_THAT(Status(), testing::StartsWith("Sent 25.00"));
}

TEST_F(TransfersTest, ALoadThatATransferOvertakesLeavesNoStaleBalance) {
  Device.Http.Intercept = [](HttpExchange& exchange) {
    if (exchange.Is("GET", "/transfers")) exchange.ReplySeconds = 3;
    if (exchange.Is("GET", "/me")) exchange.ReplySeconds = 7;
  };
  // This refresh starts before the transfer, and its slow replies arrive after it.
  Tap("RefreshButton");
  FillIn(kThriftyPhone, "2468", "25");
  Tap("SendButton");
  // Makes sure that the load is still running at this point; otherwise nothing would have been
  // overtaken.
  ASSERT_TRUE(Lists().Busy);
  // The wait ends early if the balance ever shows another amount. Its 8 seconds outlast the 7 that
  // the delayed profile reply takes.
  EXPECT_FALSE(RunUntil([] { return Balance() != "99,975.00"; }, 8)) << Balance();
  EXPECT_EQ(Lists().SecondRows.size(), 1u);
}

TEST_F(TransfersTest, EachActionSettlesOnlyTheSelectedRowAndLeavesBothBalancesRight) {
  struct Step {
    std::string_view Player, Button, Status, Balance;
    double Sender, Recipient;
  };
  const Step steps[] = {
      {kThriftyPhone, "AcceptButton", "Accepted: 300.00", "400.00", 95'679, 400},
      {kThriftyPhone, "DeclineButton", "Declined: 20.00", "400.00", 95'699, 400},
      {kDemoPhone, "CancelButton", "Cancelled: 1.00", "95,700.00", 95'700, 400},
  };
  // These add up to 4,321, so the sender starts at 95,679. The newest is on top, which puts 4000,
  // 300, 20 and 1 in rows 0 to 3.
  SendBehindTheScenes({1, 20, 300, 4000});
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Button);
    OpenListsAs(step.Player);
    // This is a reference to the panel's own list, so its size below reflects the reload, while
    // the count keeps the earlier size.
    const auto& rows = step.Player == kDemoPhone ? Lists().SecondRows : Lists().FirstRows;
    const std::size_t count = rows.size();
    // Tapping row 0 twice selects and then releases it, which leaves only row 1 chosen. That is
    // 300 at first, then 20, and then 1 in the sender's list, where 4000 is still on top.
    for (const int row : {0, 1, 0}) Tap(rows.at(row)->GetNode());
    Tap(step.Button);

    EXPECT_EQ(Status(), step.Status);
    EXPECT_EQ(Balance(), step.Balance);
    EXPECT_EQ(rows.size(), count - 1);
    EXPECT_EQ(ServerBalance(kDemoPhone), step.Sender);
    EXPECT_EQ(ServerBalance(kThriftyPhone), step.Recipient);
  }
}

TEST_F(TransfersTest, SelectAllMarksItsOwnListAndAReloadClearsIt) {
  EnterAs(kThriftyPhone);
  SendBehindTheScenes({1, 20});
  Tap("TransfersButton");
  EXPECT_FALSE(FindNode("Incoming/EmptyNote"));
  EXPECT_TRUE(FindNode("Outgoing/EmptyNote"));
  Tap("Outgoing/SelectAll");
  // Only the outgoing box is ticked, and it must not count as a selection among the incoming rows.
  Tap("AcceptButton");
  EXPECT_EQ(Status(), TransferRequestsPanel::kNothingSelectedMessage);

  Tap("Incoming/SelectAll");
  CutTheLine();
  Tap("AcceptButton");
  EXPECT_EQ(Status(), kNetworkErrorMessage);

  Device.Http.Intercept = nullptr;
  // Nothing is ticked again, so this works only because the failure kept the selection: 1 + 20 =
  // 21.
  Tap("AcceptButton");
  EXPECT_EQ(Status(), "Accepted: 21.00");
  EXPECT_FALSE(Lists().FirstSelectAll->IsOn() || Lists().SecondSelectAll->IsOn());
  EXPECT_TRUE(FindNode("Incoming/EmptyNote"));
}

TEST_F(TransfersTest, ALongListScrollsToItsLastRowAndLongTextsStayInTheirPlaces) {
  House.Accounts().AccountOf(kDemoPhone).Name = std::string(200, 'W');
  // The parentheses matter: this is thirty transfers of 7, where braces would make a list of two
  // amounts.
  SendBehindTheScenes(std::vector(30, 7));
  OpenListsAs(kThriftyPhone);
  const TransferRequestRow& last = *Lists().FirstRows.at(29);
  const Vec2 box = last.CaptionText->GetNode().Size();
  const TextLine caption = LayOutText(last.CaptionText->Content, last.CaptionText->Style, box).at(0);
  // The long name must have been shortened to fit the caption's box.
  EXPECT_LE(TextWidth(caption.Run->Content, caption.Run->Type), box.X);

  // Row 6 lies below the visible part of the list, so a click at its position must not reach it.
  Tap(Lists().FirstRows[6]->GetNode());
  EXPECT_FALSE(Lists().FirstRows[6]->IsSelected()) << "It is out of sight";
  // The wheel turns whatever is under the pointer, so the pointer has to be over the list first.
  MovePointer(Lists().FirstRows[0]->GetNode().WorldCenter());
  Send(WheelTurned{-100});
  Tap(last.GetNode());
  EXPECT_TRUE(last.IsSelected());
}

}  // namespace
}  // namespace baize
