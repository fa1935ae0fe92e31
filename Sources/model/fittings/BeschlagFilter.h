#pragma once
// Tests over one fitting record: which records the fitting copies and the fittings pages take. The base
// takes every record.

class FittingRecord;

class BeschlagFilter {
public:
    virtual ~BeschlagFilter() = default;
    virtual bool Accepts(const FittingRecord& record) const;
};

// Connectors, their dowels, caps and sockets (kinds 0, 6, 7, 8).
class NurVerbinderFilter : public BeschlagFilter {
public:
    bool Accepts(const FittingRecord& record) const override;
};

// The connector kinds and wooden pins (kind 16).
class NurVerbinderUndDuebelFilter : public NurVerbinderFilter {
public:
    bool Accepts(const FittingRecord& record) const override;
};

// Shelf studs (kind 3).
class NurFBTraegerFilter : public BeschlagFilter {
public:
    bool Accepts(const FittingRecord& record) const override;
};
