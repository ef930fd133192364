namespace tarvolin::convert {}
