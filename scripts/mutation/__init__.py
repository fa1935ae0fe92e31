"""The parts of scripts/mutate: the tokens of C++ (tokens), the mutants of a source (mutants), the draw
(draw), the equivalent mutants (equivalents), the work trees (trees), the judges (judges), the coverage map
(coverage_map) with what the build's own programs make (outputs), and the results (results)."""
