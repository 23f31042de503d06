#pragma once

#include <QList>

// How many of the channels checked in a trigger action tab join its table: at most 16 rows
// a source, at most 256 actions of one kind a plan.
namespace LinkAddRule {

const int kMaxRows = 16;
const int kMaxPerPlan = 256;

// The checked channels without those the table lists already, in the tree's order.
QList<qlonglong> NewChannels(const QList<qlonglong>& listed, const QList<qlonglong>& checked);
// The limit messages due before the others are counted: true when 16 would be passed.
bool PassesRowLimit(int rows, int newCount);
bool PassesPlanLimit(int rows, int others, int newCount);
// The channels that fit, first come first served.
QList<qlonglong> Fitting(int rows, int others, const QList<qlonglong>& fresh);

} // namespace LinkAddRule
