#include "BankBalance.h"

#include "system/Money.h"

BankBalance BankBalance::of(qint64 credits, qint64 loans)
{
    BankBalance b;
    b.cash = Money::formatCredits(credits > 0 ? credits : 0);
    b.loans = Money::formatCredits(loans > 0 ? -loans : 0);
    b.balance = Money::formatCredits(credits > 0 ? credits - loans : -loans);
    return b;
}
