#include "Loan.h"

namespace Loan {

Booked book(PlayerRecordTable& record, qint64 amount)
{
    const Booked booked{record.credits() + amount, record.loans()};
    record(PlayerRecordTable::CreditsColumn, PlayerRecordTable::StatsRow) = booked.credits;
    record(PlayerRecordTable::LoansColumn, PlayerRecordTable::StatsRow) = booked.loansBefore + amount;
    return booked;
}

}  // namespace Loan
