#include "LoanMessage.h"

#include "system/Money.h"

#include <QCoreApplication>


namespace LoanMessage {

QString title() { return QCoreApplication::translate("LoanMessage", " Good News From The Bank"); }

QString text(qint64 amount, qint64 loansBefore)
{
    //: %1 the loan, %2 the loans before it, %3 the loans with it; the lines are aligned on their colons.
    return QCoreApplication::translate("LoanMessage", " Your Loan Has Been Approved For %1\r\r"
                                                      "  Begining Loan Balance : %2\r\r"
                                                      " Additional Loan Amount : %1\r"
                                                      "         New Loan Balance : %3")
        .arg(Money::formatCredits(amount), Money::formatCredits(loansBefore),
             Money::formatCredits(loansBefore + amount));
}

}  // namespace LoanMessage
