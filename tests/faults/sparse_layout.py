# Deliberate slips the suite must catch: the steps of the layout's compact
# elimination (pivot choice and place exchange, row reduction and the
# right-hand sides) and its count of the bytes it holds against the bound.
L = "pictures/sparse_layout.cpp"
MUTANTS = [
    # The pivot: the first usable row by place, an entry above the minimum.
    ("pivot-last-by-place", L,
     "place[static_cast<std::size_t>(p)] < place[static_cast<std::size_t>(pr)]",
     "place[static_cast<std::size_t>(p)] > place[static_cast<std::size_t>(pr)]"),
    ("pivot-takes-the-minimum", L,
     "if (std::fabs(v) > LAYOUT_PIVOT_MIN &&", "if (std::fabs(v) >= LAYOUT_PIVOT_MIN &&"),
    ("pivot-first-in-bucket", L,
     "(pr < 0 || place[static_cast<std::size_t>(p)] < place[static_cast<std::size_t>(pr)])",
     "(pr < 0)"),
    # The exchange of places.
    ("exchange-keeps-other-place", L,
     "        e.place[static_cast<std::size_t>(other)] = r;\n", ""),
    ("exchange-drops-other-row", L,
     "        e.order[static_cast<std::size_t>(r)] = other;\n", ""),
    # The reduction of the rows below the pivot.
    ("reduces-an-entry-at-the-minimum", L,
     "        if (std::fabs(v) > LAYOUT_PIVOT_MIN) {\n            const double q = v / pv;",
     "        if (std::fabs(v) >= LAYOUT_PIVOT_MIN) {\n            const double q = v / pv;"),
    ("head-kept-after-reduction", L,
     "    S.head[up] = 0;\n", ""),
    ("only-first-right-hand-side", L,
     "    for (std::vector<double>& rhs : S.rhs) {\n        rhs[up] = rhs[up] - rhs[upr] * q;",
     "    for (std::vector<double>& rhs : S.rhs) {\n        if (&rhs != &S.rhs.front()) break;\n"
     "        rhs[up] = rhs[up] - rhs[upr] * q;"),
    ("order-from-places", L, "S.order = e.order;", "S.order = e.place;"),
    # The count of the bytes held, and the bound.
    ("bound-reached-refuses", L,
     "return budget.held <= budget.max_bytes;", "return budget.held < budget.max_bytes;"),
    ("refused-block-not-in-peak", L,
     "budget.peak = std::max(budget.peak, budget.held + grown);",
     "budget.peak = std::max(budget.peak, budget.held);"),
    ("store-not-tested-first", L,
     "    budget.held = LayoutStoreBytes(S);\n    if (!WithinBudget(budget)) {\n        return -2;\n    }\n",
     "    budget.held = LayoutStoreBytes(S);\n"),
    ("bucket-growth-not-counted", L,
     "        b.push_back(static_cast<int>(p));\n        budget.held += HeldBytes(b);\n",
     "        b.push_back(static_cast<int>(p));\n"),
    ("bucket-release-not-counted", L,
     "    budget.held -= HeldBytes(rows);\n", ""),
    ("row-grows-to-exact-size", L,
     "reduced.size() + reduced.size() / 4", "reduced.size()"),
    ("row-grows-when-full", L,
     "if (reduced.size() <= row.capacity()) {", "if (reduced.size() < row.capacity()) {"),
    ("spare-growth-not-tested", L,
     "    if (!CanTakeBlock(budget, LayoutBlockBytes(size * sizeof(SparseEntry)))) {\n        return false;\n    }\n",
     ""),
    ("row-growth-not-tested", L,
     "    if (!CanTakeBlock(budget, LayoutBlockBytes(capacity * sizeof(SparseEntry)))) {\n        return false;\n    }\n",
     ""),
]
