#pragma once

#include "core/PlayerRecord.h"

// A loan at the teller: the credits and the loan total grow together, in one step, so that a save
// at any moment never holds the one without the other.
namespace Loan {

struct Booked
{
    qint64 credits;      // on hand after the loan
    qint64 loansBefore;  // the loan total before it
};

Booked book(PlayerRecordTable& record, qint64 amount);

}  // namespace Loan
