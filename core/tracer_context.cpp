/*
 * Adds one tracer's counters into a sum field by field, so per-thread statistics merge into one
 * total. It returns the sum for chaining.
 */
#include "core/tracer_context.h"

tracer_counters& operator+=(tracer_counters& sum, const tracer_counters& part) {
  sum.intersect_tests += part.intersect_tests;
  sum.object_hits += part.object_hits;
  sum.bbox_hits += part.bbox_hits;
  sum.primary_rays += part.primary_rays;
  sum.lamp_rays += part.lamp_rays;
  sum.secondary_rays += part.secondary_rays;
  sum.pattern_checks += part.pattern_checks;
  return sum;
}
