"""The parts of scripts/kitchen-gen: the table of choices (choices), the drawing of a kitchen (draw), its UI
script (uiscript), the road and the rules run on it (rules), the shrinker (shrink), the coverage of the table
(coverage) and the CI set (ci)."""

import os

CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
