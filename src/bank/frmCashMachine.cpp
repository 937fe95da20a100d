#include "frmCashMachine.h"

#include "Loan.h"
#include "LoanMessage.h"
#include "TellerLook.h"
#include "frmBankBal.h"
#include "core/ProgramState.h"
#include "widgets/Controls.h"
#include "widgets/MessageBoxes.h"
#include "widgets/RoundedShape.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

const QString MainOne = QStringLiteral("<---- Get Some Cash");
const QString MainTwo = QStringLiteral("<---- Check Account Balance");
const QString MainDone = QStringLiteral("<---- I Am Done For Now");
const QString CashOne = QStringLiteral("<---- $20");
const QString CashTwo = QStringLiteral("<---- $50");
const QString CashThree = QStringLiteral("<---- $100");
const QString CashDone = QStringLiteral("<---- Cancel");

// The menu is read from the label beside the key, as shown.
bool reads(const QLabel* label, const QString& text)
{
    return label->text().trimmed() == text;
}

} // namespace

frmCashMachine::frmCashMachine(ProgramState& state, QWidget* owner)
    : ModalScreen(owner, state.messages)
    , m_state(state)
{
    TellerLook::shapeScreen(this);
    shpscreen = TellerLook::screenShape(this, 480);

    lblTitle = TellerLook::title(this, QStringLiteral("Welcome to The Bank of Quorvan's Vantaro!"),
                                 816, 216, 2244, 936);
    lblSelect = TellerLook::label(this, QStringLiteral("Please Select Transaction"), 708, 1272,
                                  2448, 240, TellerLook::Green, Qt::AlignHCenter, 9, true);

    cmdone = TellerLook::key(this, 1692);
    lblone = TellerLook::label(this, QString(), 540, 1704, 2760, 264, TellerLook::Green,
                               Qt::AlignLeft);
    cmdtwo = TellerLook::key(this, 2352);
    lbltwo = TellerLook::label(this, QString(), 540, 2364, 2760, 264, TellerLook::Green,
                               Qt::AlignLeft);
    cmdthree = TellerLook::key(this, 3000);
    lblthree = TellerLook::label(this, QString(), 540, 3012, 2760, 264, TellerLook::Green,
                                 Qt::AlignLeft);
    cmdDone = TellerLook::key(this, 3612);
    lbldone = TellerLook::label(this, QString(), 540, 3624, 2760, 264, TellerLook::Green,
                                Qt::AlignLeft);
    shpscreen->lower();

    connect(cmdone, &QPushButton::clicked, this, &frmCashMachine::cmdoneClicked);
    connect(cmdtwo, &QPushButton::clicked, this, &frmCashMachine::cmdtwoClicked);
    connect(cmdthree, &QPushButton::clicked, this, &frmCashMachine::cmdthreeClicked);
    connect(cmdDone, &QPushButton::clicked, this, &frmCashMachine::cmdDoneClicked);

    showMain();
}

void frmCashMachine::showMain()
{
    Controls::setCaption(lblone, MainOne);
    Controls::setCaption(lbltwo, MainTwo);
    Controls::setCaption(lblthree, QString());
    Controls::setCaption(lbldone, MainDone);
    nameKeys();
}

void frmCashMachine::showCash()
{
    Controls::setCaption(lblone, CashOne);
    Controls::setCaption(lbltwo, CashTwo);
    Controls::setCaption(lblthree, CashThree);
    Controls::setCaption(lbldone, CashDone);
    nameKeys();
}

void frmCashMachine::nameKeys()
{
    // The keys have no captions: a screen reader names each by the line beside it. A key beside
    // an empty line does nothing, and Tab passes it by.
    const std::array<std::pair<QPushButton*, QLabel*>, 4> keys = {
        std::pair{cmdone, lblone}, {cmdtwo, lbltwo}, {cmdthree, lblthree}, {cmdDone, lbldone}};
    for (const auto& [key, line] : keys) {
        TellerLook::nameKey(key, line);
        const bool empty = line->text().isEmpty();
        key->setFocusPolicy(empty ? Qt::NoFocus : Qt::StrongFocus);
        if (empty && focusWidget() == key)
            cmdDone->setFocus(Qt::OtherFocusReason);
    }
}

void frmCashMachine::cmdoneClicked()
{
    if (isBusy())
        return;
    // After $20 the loan ends in Main, where this key then finds "Get Some Cash" and opens the
    // Cash menu again: $20 can be taken time after time.
    auto getSomeCash = [this] {
        if (reads(lblone, MainOne))
            showCash();
    };
    if (reads(lblone, CashOne))
        ShowMeTheMoney(80, getSomeCash);
    else
        getSomeCash();
}

void frmCashMachine::cmdtwoClicked()
{
    if (isBusy())
        return;
    if (reads(lbltwo, MainTwo))
        frmBankBal::open(m_state, this);
    else if (reads(lbltwo, CashTwo))
        ShowMeTheMoney(200);
}

void frmCashMachine::cmdthreeClicked()
{
    if (isBusy())
        return;
    if (reads(lblthree, CashThree))
        ShowMeTheMoney(400);
}

void frmCashMachine::cmdDoneClicked()
{
    if (isBusy())
        return;
    if (reads(lbldone, MainDone))
        reject();
    else if (reads(lbldone, CashDone))
        showMain();
}

void frmCashMachine::keyPressEvent(QKeyEvent* event)
{
    // Escape is the fourth key: Cancel in the Cash menu, the way out only from Main.
    if (event->matches(QKeySequence::Cancel)) {
        cmdDoneClicked();
        return;
    }
    ModalScreen::keyPressEvent(event);
}

void frmCashMachine::ShowMeTheMoney(int amount, std::function<void()> then)
{
    // Booked with its credits, before the box: a program ended while the box is up (a
    // termination signal saves the record) must not keep the credits without the loan.
    const Loan::Booked booked = Loan::book(m_state.PlayerRecord, amount);
    m_state.saveRecordSoon(this);

    emit cashTaken(booked.credits);

    inform(LoanMessage::title(),
           LoanMessage::text(amount, booked.loansBefore, m_state.LoanBeginText, m_state.LoanAddText,
                             m_state.LoanNewText),
           [this, then = std::move(then)] {
               showMain();
               if (then)
                   then();
           });
}
