#include "LoanMessage.h"

#include "system/Money.h"

namespace LoanMessage {

QString title()
{
    return QStringLiteral(" Good News From The Bank");
}

QString text(qint64 amount, qint64 loansBefore)
{
    const QString approved = Money::formatCredits(amount);
    return QStringLiteral(" Your Loan Has Been Approved For ") + approved + QStringLiteral("\r\r")
        + QStringLiteral("  Begining Loan Balance : ") + Money::formatCredits(loansBefore) + QStringLiteral("\r\r")
        + QStringLiteral(" Additional Loan Amount : ") + approved + QStringLiteral("\r")
        + QStringLiteral("         New Loan Balance : ") + Money::formatCredits(loansBefore + amount);
}

} // namespace LoanMessage
