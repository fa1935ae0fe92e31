#pragma once
// Publishing the document's job data to the data tracker, and the hooks through which the layers below
// reach the job data services of this area.

// Rewrites the document's own tracker rows ("part_type" "LW Document", the job data fields and the
// positions) under the document's identifier as an update of kind 5. Nothing without an identifier or a
// tracker.
void UpdateJobDataTracker();
// The walkers' job-data writer is the same publication.
inline void WriteJobDataToDataTracker() { UpdateJobDataTracker(); }

// Registers the tracker's job-data writer, the XML project import of the script functions and the job
// data dialog that the unit's project page opens.
void RegisterJobDataServices();
