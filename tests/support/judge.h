// Measures a member's errors against its bounds.
#pragma once

#include "support/environment.h"
#include "support/profile.h"
#include "support/reference.h"

namespace nux::test {

struct Worst {
    double share = 0; // of the bound that applies: above 1, the member fails
    double ulps = 0;
    Point operand{}, result{};
    Environment environment{};
};

struct Errors {
    Worst ordinary;             // in the default modes, where the suffix is the bound
    std::vector<Worst> allowed; // in the default modes, under each of the member's allowances
    Worst unusualModes;         // normal operands and results in the other modes, where only a gross error fails

    std::vector<Worst> all() const;
};

class Judge {
public:
    explicit Judge(const Member& member);

    const Member& member() const { return member_; }
    const std::vector<Allowance>& allowances() const { return allowances_; }
    const Errors& errors() const { return errors_; }

    void judge(const Point& operand, const Point& result, const Exact& exact);
    void judgeUnusual(Environment environment, const Point& operand, const Point& result, const Exact& exact);

    // Takes over the worst cases that were found with a cheaper reference, and measures them with the true one.
    void rejudge(const Errors& screened);

private:
    struct Deviation {
        long double error, magnitude;
    };
    Deviation deviation(const Point& result, const Exact& exact, int part) const;

    Member member_;
    bool correctlyRounded_, byLargerPart_;
    std::vector<Allowance> allowances_;
    Errors errors_;
};

// Members that get the same trial calls and have the same true results: as a rule, the tiers of a family and a type.
using Peers = std::vector<Member>;
std::vector<Peers> groupedAsPeers(const std::vector<Member>& members);

// Runs their trial calls in every environment.
std::vector<Judge> sampled(const Peers& peers, size_t count);

std::string describe(const Member& member, const Worst& worst);

} // namespace nux::test
