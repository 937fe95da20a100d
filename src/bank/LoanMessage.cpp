#include "LoanMessage.h"

#include "system/Money.h"

namespace LoanMessage {

QString title()
{
    return QStringLiteral(" Good News From The Bank");
}

QString text(qint64 amount, qint64 loansBefore, const QString& beginText, const QString& addText,
             const QString& newText)
{
    const QString approved = Money::formatCredits(amount);
    return QStringLiteral(" Your Loan Has Been Approved For ") + approved + QStringLiteral("\r\r")
        + beginText + Money::formatCredits(loansBefore) + QStringLiteral("\r\r")
        + addText + approved + QStringLiteral("\r")
        + newText + Money::formatCredits(loansBefore + amount);
}

} // namespace LoanMessage
