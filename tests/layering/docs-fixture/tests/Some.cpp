// as docs/road.md and docs/absent.md say
