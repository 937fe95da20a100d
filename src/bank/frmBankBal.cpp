#include "frmBankBal.h"

#include "BankBalance.h"
#include "TellerLook.h"
#include "core/ProgramState.h"
#include "widgets/Controls.h"
#include "widgets/RoundedShape.h"

#include <QLabel>
#include <QPushButton>

frmBankBal::frmBankBal(ProgramState& state, QWidget* teller)
    : ModalScreen(teller, state.messages())
{
    using namespace TellerLook;
    shapeScreen(this);
    RoundedShape* screen = screenShape(this, 468);

    const BankBalance balance = BankBalance::of(state.session().credits(), state.session().record().loans());
    Controls::nameControls(
        {{screen, "shpscreen"},
         {title(this, tr("Your Current Bank Balance For Quorvan's Vantaro!"), 612, 276, 2640, 936), "lblTitle"},
         {label(this, tr("Current Cash on Hand"), 540, 1356, 2760, 264, Green, Qt::AlignHCenter), "lblone"},
         {label(this, balance.cash, 540, 1680, 2760, 264, Blue, Qt::AlignHCenter), "lblCurrentCash"},
         {label(this, tr("Loans From Bank To Date"), 540, 2104, 2760, 264, Green, Qt::AlignHCenter), "lbltwo"},
         {label(this, balance.loans, 540, 2436, 2760, 264, Blue, Qt::AlignHCenter), "lblLoans"},
         {label(this, tr("Current Bank Balance"), 540, 2852, 2760, 264, Green, Qt::AlignHCenter), "lblthree"},
         {label(this, balance.balance, 540, 3180, 2760, 264, Blue, Qt::AlignHCenter), "lblCurrentBal"}});

    QPushButton* done = key(this, 3612);
    const QString doneText = tr("<---- Exit");
    QLabel* doneLine = label(this, doneText, 540, 3624, 2760, 264, Green, Qt::AlignLeft);
    Controls::nameControls({{done, "cmdDone"}, {doneLine, "lbldone"}});
    screen->lower();
    TellerLook::nameKey(done, doneText);

    connect(done, &QPushButton::clicked, this, &frmBankBal::reject);
}

frmBankBal* frmBankBal::open(ProgramState& state, QWidget* teller)
{
    auto* screen = new frmBankBal(state, teller);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->QDialog::open();
    return screen;
}
